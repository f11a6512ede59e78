#pragma once
// What the game asks of the device it runs on: a vibrator, opening a web page,
// a millisecond count since the device booted (counting through suspend) and
// the wall clock with its local time zone.
#include <cstdint>
#include <string>

namespace eng::device {

// A local calendar date and time of day.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool operator==(const LocalDateTime&) const = default;
};

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  virtual bool HasVibrator() const = 0;
  // A short pulse; nothing on devices without a vibrator.
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  // Opens a web page in the device's browser; false when it could not.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Milliseconds since the device booted: goes on while the game is closed,
  // cannot be set by the player.
  virtual std::int64_t TickCountMs() const = 0;
  virtual LocalDateTime LocalNow() const = 0;
  // The wall clock: milliseconds since 1970-01-01 00:00 UTC. The player can
  // set it (forward, back), so it is never trusted alone for time spans.
  virtual std::int64_t UtcNowMs() const = 0;
  // Minutes that local time is ahead of UTC at that instant (summer time
  // included): +540 in Japan.
  virtual int UtcOffsetMinutes(std::int64_t utcMs) const = 0;
};

}  // namespace eng::device
