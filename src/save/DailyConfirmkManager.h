#pragma once
// Has a new day begun since the last daily grant?
//
//   if (DailyConfirmkManager::Instance()->IsDayPasses()) {
//     GiveTodaysReward();
//     DailyConfirmkManager::Instance()->DataUpdate();
//   }
//
// The day is measured mainly by the device's uptime (which keeps counting in
// suspend and which the player cannot set), so moving the device clock forward
// does not open a new day. Only when the uptime has gone backwards (the device
// restarted, or the count started again after about 24.8 days) does it fall
// back to the wall clock. Between restarts the recorded grant time advances by
// measured uptime, never by the clock.
//
// Kept in the store: "PREF_STANDARD_TIME" (the grant's date-time, see
// StoredDateTime.h), "PREF_OPERATION_TIME" (uptime in ms at the grant, decimal)
// and "PREF_FIRST_START" (1 once a grant was recorded); each write is saved at
// once. A stored value that does not read is logged and treated as unknown:
// the check then goes by the wall clock, as after a restart.
#include <cstdint>

#include "core/SingletonCustom.h"
#include "save/StoredDateTime.h"

class DailyConfirmkManager : public SingletonCustom<DailyConfirmkManager> {
 public:
  // Settings.
  bool DEBUG = false;                      // log lines below, and the uptime override
  std::int64_t DEBUG_OPERATION_TIME = -1;  // uptime in ms to use while DEBUG; -1: the device's

  static constexpr std::int64_t TIME_ON_THE_DAY = 86400000;
  static constexpr std::int64_t HOUR_CONVERT_MILLISECONDS = 3600000;
  static constexpr const char* PREF_STANDARD_TIME = "PREF_STANDARD_TIME";
  static constexpr const char* PREF_OPERATION_TIME = "PREF_OPERATION_TIME";
  static constexpr const char* PREF_FIRST_START = "PREF_FIRST_START";

  // True when a grant may be made now. Call it before DataUpdate.
  bool IsDayPasses();
  // Records a grant made now.
  void DataUpdate();
  // The recorded grant time; now when there is none (or it does not read).
  StoredDateTime GetStandardTime();

  // The device uptime as the check counts it: the tick count since boot as a
  // 32-bit count with its sign bit cleared (0 .. 2147483647 ms, starting again
  // after about 24.86 days).
  static std::int64_t DeviceUptimeMs();

 private:
  void LoadStandardTime();
  void SaveStandardTime(const StoredDateTime& _nowTime);
  void SaveOperationTime(std::int64_t _nowOperationTime);
  std::int64_t GetOperationTime() const;
  void Message(const char* text) const;

  std::int64_t mOperationTimeOld = 0;
  bool mOperationTimeOldKnown = true;
  std::int64_t mOperationTime = 0;
  StoredDateTime mStandardTime;
  std::int64_t mCheckTimeSpan = 0;
  StoredDateTime mCheckTime;
};
