/*
 * Decides whether the daily grant is open again and records each grant in the preferences.
 * IsDayPasses loads the saved uptime and grant time into members and, past the first grant,
 * compares them with the present uptime. DataUpdate works from those same members, so it has to
 * follow a check on the same object. While the uptime has not dropped, the day is counted from the
 * hour of the grant plus the uptime elapsed; once it has dropped, a full day of uptime or of clock
 * time is needed.
 */
#include "save/DailyConfirmkManager.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using eng::prefs::PlayerPrefs;

namespace {
// The whole text must be one number in range: "12a", " 12", "+12" and "2147483648" all give
// nothing, as does empty text.
std::optional<std::int32_t> ParseInt32(const std::string& text) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

std::int64_t DailyConfirmkManager::DeviceUptimeMs() {
  const auto ticks = static_cast<std::uint32_t>(static_cast<std::uint64_t>(eng::device::Device::TickCountMs()));
  return static_cast<std::int64_t>(ticks & 0x7FFFFFFFu);
}

std::int64_t DailyConfirmkManager::GetOperationTime() const {
  if (DEBUG && DEBUG_OPERATION_TIME != -1) return DEBUG_OPERATION_TIME;
  return DeviceUptimeMs();
}

void DailyConfirmkManager::Message(const char* text) const {
  if (DEBUG) eng::Log::Info(text);
}

void DailyConfirmkManager::LoadStandardTime() { mStandardTime = GetStandardTime(); }

StoredDateTime DailyConfirmkManager::GetStandardTime() {
  if (!PlayerPrefs::HasKey(PREF_STANDARD_TIME)) return StoredDateTime::Now();
  const std::string text = PlayerPrefs::GetString(PREF_STANDARD_TIME);
  if (std::optional<StoredDateTime> t = StoredDateTime::Parse(text)) return *t;
  eng::Log::Warning(fmt::format("DailyConfirmkManager: \"{}\" does not hold a date-time (\"{}\"), taken as now",
                                PREF_STANDARD_TIME, text));
  return StoredDateTime::Now();
}

void DailyConfirmkManager::SaveStandardTime(const StoredDateTime& _nowTime) {
  PlayerPrefs::SetString(PREF_STANDARD_TIME, std::to_string(_nowTime.ToBinary()));
  PlayerPrefs::Save();
}

void DailyConfirmkManager::SaveOperationTime(std::int64_t _nowOperationTime) {
  PlayerPrefs::SetString(PREF_OPERATION_TIME, std::to_string(_nowOperationTime));
  PlayerPrefs::Save();
}

bool DailyConfirmkManager::IsDayPasses() {
  const std::string savedText = PlayerPrefs::GetString(PREF_OPERATION_TIME, "0");
  const std::optional<std::int32_t> saved = ParseInt32(savedText);
  // Kept for DataUpdate, which must not measure from the substitute value set below.
  mOperationTimeOldKnown = saved.has_value();
  if (!saved)
    eng::Log::Warning(fmt::format("DailyConfirmkManager: \"{}\" does not hold an uptime (\"{}\"), going by the clock",
                                  PREF_OPERATION_TIME, savedText));
  // An unreadable uptime counts as the largest there is: any uptime now is
  // "less", so the wall clock decides, as after a restart.
  mOperationTimeOld = saved ? *saved : std::numeric_limits<std::int32_t>::max();
  if (DEBUG) eng::Log::Info(fmt::format("保存された端末稼働時間 = {}", mOperationTimeOld));

  LoadStandardTime();
  if (DEBUG) eng::Log::Info("保存された基準時間 = " + mStandardTime.ToText());

  if (PlayerPrefs::GetInt(PREF_FIRST_START, 0) == 0) {
    Message("初回起動なので無条件で引ける");
    return true;
  }

  mOperationTime = GetOperationTime();
  if (mOperationTime < mOperationTimeOld) {
    // After a restart the count began again later than the grant, so 86400000 ms of uptime shows
    // by itself that a day has gone by, whatever the clock says.
    if (mOperationTime / TIME_ON_THE_DAY >= 1) {
      Message("端末がリセットされてから２４時間が経過した");
      return true;
    }
    // Whole days of the wall-clock span, counted towards zero.
    const std::int64_t sinceGrantMs = StoredDateTime::Now().UtcMs() - mStandardTime.UtcMs();
    // Division drops the fraction: 23 h 59 min gives 0 and stays closed, 24 h gives 1. A clock set
    // back to before the grant gives zero or less, so it stays closed too.
    if (sinceGrantMs / TIME_ON_THE_DAY >= 1) {
      Message("前回引いた日から１日が経過した");
      return true;
    }
    return false;
  }

  mCheckTimeSpan = mOperationTime - mOperationTimeOld;
  // Only the hour of the grant enters the sum, not its minutes. For hour 9, ten hours count as
  // gone, so the test below first passes at a span of 14 hours, 50400000 ms.
  const int hour = mStandardTime.LocalHour();
  if (DEBUG) {
    const float elapsedHours = static_cast<float>(mCheckTimeSpan) / 1000.0f / 60.0f / 60.0f;
    eng::Log::Info(fmt::format("前回引いた時刻 = {}", hour));
    eng::Log::Info(fmt::format("経過時間 = {}", elapsedHours));
    eng::Log::Info(fmt::format(
        "今回引いた時刻 = {}",
        static_cast<float>(mCheckTimeSpan + hour * HOUR_CONVERT_MILLISECONDS) / 1000.0f / 60.0f / 60.0f));
  }
  // The whole hour of the last grant counts as passed (hour + 1): a grant at
  // 23:05 lets the next one come at once after midnight.
  if (mCheckTimeSpan + HOUR_CONVERT_MILLISECONDS * (hour + 1) < TIME_ON_THE_DAY) return false;
  Message("日付が変わったので引く");
  return true;
}

void DailyConfirmkManager::DataUpdate() {
  if (DEBUG && DEBUG_OPERATION_TIME != -1) {
    SaveOperationTime(DEBUG_OPERATION_TIME);
    eng::Log::Info(fmt::format("経過時間保存 : {}", DEBUG_OPERATION_TIME));
  } else {
    SaveOperationTime(DeviceUptimeMs());
    if (DEBUG) eng::Log::Info(fmt::format("経過時間保存 : {}", DeviceUptimeMs()));
  }

  StoredDateTime newStandard = StoredDateTime::Now();
  if (PlayerPrefs::GetInt(PREF_FIRST_START, 0) == 1) {
    mCheckTime = mStandardTime;
    // Both uptimes come from the last check. With 1000000 saved and 4600000 at the check, the
    // recorded time moves on by 3600000 ms, one hour, even if the clock was changed meanwhile.
    const std::int64_t elapsed = mOperationTime - mOperationTimeOld;
    // A negative span means the uptime restarted and measures nothing, so the clock's now is kept.
    // The flag covers an unreadable saved uptime, where a present uptime equal to the substitute
    // maximum would otherwise pass as a span of 0.
    if (elapsed >= 0 && mOperationTimeOldKnown) {
      mCheckTime = mStandardTime.AddMilliseconds(elapsed);
      newStandard = mCheckTime;
      if (DEBUG) eng::Log::Info("引いた時刻 = " + mCheckTime.ToText());
    }
  } else {
    PlayerPrefs::SetInt(PREF_FIRST_START, 1);
    PlayerPrefs::Save();
  }
  SaveStandardTime(newStandard);
}
