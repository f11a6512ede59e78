#pragma once
// A date-time in the form the store keeps it: the decimal text of a signed
// 64-bit value whose bits 0..61 are the instant in UTC as ticks of 100 ns
// since 0001-01-01 00:00, and bits 62..63 its kind (bit 63 set: a local time,
// which makes the number negative; bit 62 set: UTC; neither: unspecified, the
// ticks then being local). A local time is written as its UTC instant and read
// back in the device's time zone as it is then.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class StoredDateTime {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10000;
  static constexpr std::int64_t kTicksPerHour = 36000000000;
  static constexpr std::int64_t kTicksPerDay = 864000000000;
  // Ticks of 1970-01-01 00:00 UTC.
  static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
  // 9999-12-31 23:59:59.9999999, the last tick there is.
  static constexpr std::int64_t kMaxTicks = 3155378975999999999;

  StoredDateTime() = default;
  static StoredDateTime FromUtcMs(std::int64_t utcMs) { return StoredDateTime(kUnixEpochTicks + utcMs * kTicksPerMillisecond); }
  // The device's current wall clock.
  static StoredDateTime Now();

  std::int64_t utcTicks() const { return utcTicks_; }
  std::int64_t UtcMs() const { return (utcTicks_ - kUnixEpochTicks) / kTicksPerMillisecond; }
  StoredDateTime AddMilliseconds(std::int64_t ms) const { return StoredDateTime(utcTicks_ + ms * kTicksPerMillisecond); }
  // Local time of day and calendar, in the device's time zone at that instant.
  int LocalHour() const;
  // "2024/01/01 12:00:00", local time.
  std::string ToText() const;

  // The stored value of a local time.
  std::int64_t ToBinary() const;
  // Nothing for a kind with both bits set or ticks outside 0001..9999.
  static std::optional<StoredDateTime> FromBinary(std::int64_t value);
  // Nothing when the text is not a decimal 64-bit integer or not a date-time.
  static std::optional<StoredDateTime> Parse(std::string_view text);

  bool operator==(const StoredDateTime&) const = default;

 private:
  explicit StoredDateTime(std::int64_t utcTicks) : utcTicks_(utcTicks) {}
  std::int64_t LocalTicks() const;
  std::int64_t utcTicks_ = kUnixEpochTicks;
};
