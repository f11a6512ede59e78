#pragma once
// A device for tests: says whether it has a vibrator, records every pulse and
// page it was asked for, and has clocks the test sets and moves.
#include <string>
#include <vector>

#include "platform/device/DeviceServices.h"

namespace eng::device {

class FakeDevice : public DeviceServices {
 public:
  bool HasVibrator() const override { return hasVibrator; }
  void Vibrate(std::int64_t milliseconds) override {
    if (hasVibrator) vibrations.push_back(milliseconds);
  }
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return openUrlSucceeds;
  }
  std::int64_t TickCountMs() const override { return tickCountMs; }
  LocalDateTime LocalNow() const override { return localNow; }

  bool hasVibrator = true;
  bool openUrlSucceeds = true;
  std::vector<std::int64_t> vibrations;  // milliseconds of each pulse
  std::vector<std::string> openedUrls;
  std::int64_t tickCountMs = 0;
  LocalDateTime localNow{2024, 1, 1, 12, 0, 0, 0};
};

}  // namespace eng::device
