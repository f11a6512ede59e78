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
  std::int64_t UtcNowMs() const override { return utcNowMs; }
  int UtcOffsetMinutes(std::int64_t) const override { return utcOffsetMinutes; }

  bool hasVibrator = true;
  bool openUrlSucceeds = true;
  std::vector<std::int64_t> vibrations;  // milliseconds of each pulse
  std::vector<std::string> openedUrls;
  std::int64_t tickCountMs = 0;
  LocalDateTime localNow{2024, 1, 1, 12, 0, 0, 0};
  std::int64_t utcNowMs = 1704078000000;  // 2024-01-01 12:00 in Japan (03:00 UTC)
  int utcOffsetMinutes = 540;
};

}  // namespace eng::device
