#pragma once
// The device of a headless run: a desktop that opens no pages but writes the
// page it was asked for to the log, so a run without a screen never starts a
// browser.
#include "platform/device/DesktopDevice.h"

namespace eng::device {

class HeadlessDevice : public DesktopDevice {
 public:
  bool OpenUrl(const std::string& url) override;
};

}  // namespace eng::device
