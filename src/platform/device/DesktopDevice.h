#pragma once
// The device services of a desktop (and the browser build): no vibrator (in a
// browser, the page's Vibration API where the browser has one), pages
// opened through SDL (never through a shell), the boot-time clock and the
// system's local time.
#include "platform/device/DeviceServices.h"

namespace eng::device {

class DesktopDevice : public DeviceServices {
 public:
  bool HasVibrator() const override;
  void Vibrate(std::int64_t milliseconds) override;
  bool OpenUrl(const std::string& url) override;
  std::int64_t TickCountMs() const override;
  LocalDateTime LocalNow() const override;
  std::int64_t UtcNowMs() const override;
  int UtcOffsetMinutes(std::int64_t utcMs) const override;
};

// Only web pages: a link from data must never start a program or open a file.
bool IsWebUrl(const std::string& url);

}  // namespace eng::device
