/*
 * Holds an instant as UTC ticks and works out local time when an hour, a text or a range check
 * needs it. ToBinary packs the instant with the local kind bits; Parse turns decimal text into a
 * number and hands it to FromBinary, which sorts it by kind. The device's offset is asked for at
 * each conversion, so a value saved as local and read in another zone is the same instant with
 * another wall clock.
 */
#include "save/StoredDateTime.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/device/Device.h"

namespace {
constexpr std::uint64_t kKindLocal = 0x8000000000000000ull;
constexpr std::uint64_t kKindUtc = 0x4000000000000000ull;
constexpr std::uint64_t kKindMask = 0xC000000000000000ull;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;  // 2^62
constexpr std::int64_t kTicksMask = kTicksCeiling - 1;

std::int64_t OffsetTicksAt(std::int64_t utcTicks) {
  const std::int64_t utcMs = (utcTicks - StoredDateTime::kUnixEpochTicks) / StoredDateTime::kTicksPerMillisecond;
  return static_cast<std::int64_t>(eng::device::Device::UtcOffsetMinutes(utcMs)) * 60 * 1000 *
         StoredDateTime::kTicksPerMillisecond;
}

// Days since 0001-01-01 to a proleptic Gregorian date (Howard Hinnant's
// civil_from_days, shifted to year 1).
void CivilFromDays(std::int64_t daysSinceYear1, int& y, int& m, int& d) {
  // Years are counted from 1 March, so a leap day falls at the end of one. Day 0 gives z = 306,
  // yoe 0, doy 306 and mp 10, hence 1 January of year 0 + 1.
  std::int64_t z = daysSinceYear1 - 719162 + 719468;  // to days since 1970, then to 0000-03-01
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}
}  // namespace

StoredDateTime StoredDateTime::Now() { return FromUtcMs(eng::device::Device::UtcNowMs()); }

std::int64_t StoredDateTime::LocalTicks() const { return utcTicks_ + OffsetTicksAt(utcTicks_); }

int StoredDateTime::LocalHour() const {
  const std::int64_t t = LocalTicks();
  // The remainder keeps the sign of t, so it is lifted into 0..one day: one hour before year 1
  // gives hour 23, not -1.
  const std::int64_t inDay = ((t % kTicksPerDay) + kTicksPerDay) % kTicksPerDay;
  return static_cast<int>(inDay / kTicksPerHour);
}

std::string StoredDateTime::ToText() const {
  const std::int64_t t = LocalTicks();
  std::int64_t days = t / kTicksPerDay;
  std::int64_t inDay = t % kTicksPerDay;
  if (inDay < 0) {
    inDay += kTicksPerDay;
    --days;
  }
  int y = 1, m = 1, d = 1;
  CivilFromDays(days, y, m, d);
  const std::int64_t seconds = inDay / 10000000;
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", y, m, d, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::int64_t StoredDateTime::ToBinary() const {
  std::int64_t ticks = utcTicks_;
  // A negative count would set the kind bits, so it moves up by 2^62. At UTC+9, local 0001-01-01
  // 00:00 is -324000000000 ticks and takes this path.
  if (ticks < 0) ticks += kTicksCeiling;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kKindLocal);
}

std::optional<StoredDateTime> StoredDateTime::FromBinary(std::int64_t value) {
  const std::uint64_t kind = static_cast<std::uint64_t>(value) & kKindMask;
  std::int64_t ticks = value & kTicksMask;
  if (kind == kKindMask) return std::nullopt;
  if (kind == kKindLocal) {
    // A local time whose UTC instant fell before year 1 was kept as 2^62 + ticks.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    const StoredDateTime utc(ticks);
    const std::int64_t local = utc.LocalTicks();
    // The range is checked on the local reading, so a UTC instant slightly before year 1 passes if
    // its local time does not.
    if (local < 0 || local > kMaxTicks) return std::nullopt;
    return utc;
  }
  if (ticks > kMaxTicks) return std::nullopt;
  if (kind == kKindUtc) return StoredDateTime(ticks);
  // Unspecified: the ticks are local; take the offset at about that instant.
  return StoredDateTime(ticks - OffsetTicksAt(ticks));
}

std::optional<StoredDateTime> StoredDateTime::Parse(std::string_view text) {
  std::int64_t value = 0;
  // Local values are negative, and from_chars takes the minus sign; the end check refuses trailing
  // characters.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return FromBinary(value);
}
