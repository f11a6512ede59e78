#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/device/Device.h"
#include "platform/device/FakeDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/DailyConfirmkManager.h"
#include "save/StoredDateTime.h"

namespace {

using eng::prefs::PlayerPrefs;

constexpr std::int64_t kHour = 3600000;
constexpr std::int64_t kMinute = 60000;
// 2024-01-01 00:00 in Japan (UTC+9).
constexpr std::int64_t kMidnightJst = 1704034800000;

class DailyConfirmkManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::DeleteAll();
    device.utcOffsetMinutes = 540;
    daily = &engine.CreateObject("daily").AddComponent<DailyConfirmkManager>();
    eng::Log::Clear();
  }
  void TearDown() override { PlayerPrefs::DeleteAll(); }

  // The wall clock at that local time of 2024-01-01 (hours may pass 24).
  void SetClock(std::int64_t localMsSinceMidnight) { device.utcNowMs = kMidnightJst + localMsSinceMidnight; }
  void SetUptime(std::int64_t ms) { device.tickCountMs = ms; }
  // A grant made at that clock and uptime, as a player would: check, then record.
  void GrantAt(std::int64_t clock, std::int64_t uptime) {
    SetClock(clock);
    SetUptime(uptime);
    daily->IsDayPasses();
    daily->DataUpdate();
  }
  bool CheckAt(std::int64_t clock, std::int64_t uptime) {
    SetClock(clock);
    SetUptime(uptime);
    return daily->IsDayPasses();
  }

  eng::Engine engine{1};
  eng::device::FakeDevice device;
  eng::device::ScopedDevice useDevice{device};
  DailyConfirmkManager* daily = nullptr;
};

TEST_F(DailyConfirmkManagerTest, AFirstStartMayAlwaysDrawAndRecordsNow) {
  SetClock(12 * kHour);
  SetUptime(5 * kHour);
  EXPECT_TRUE(daily->IsDayPasses());
  daily->DataUpdate();
  EXPECT_EQ(PlayerPrefs::GetInt("PREF_FIRST_START"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("PREF_OPERATION_TIME"), std::to_string(5 * kHour));
  // 2024-01-01 12:00 local = 03:00 UTC, as a local date-time value.
  EXPECT_EQ(PlayerPrefs::GetString("PREF_STANDARD_TIME"), "-8584975288854775808");
  EXPECT_EQ(daily->GetStandardTime().ToText(), "2024/01/01 12:00:00");
  // Right after the grant, no new day.
  EXPECT_FALSE(daily->IsDayPasses());
}

TEST_F(DailyConfirmkManagerTest, ADayOpensWhenTheUptimeCrossesTheNextMidnight) {
  struct Case {
    std::int64_t grantClock, later;
    bool opens;
  };
  const Case cases[] = {
      {10 * kHour + 30 * kMinute, 13 * kHour, true},                // 11 h + 13 h = 24 h
      {10 * kHour + 30 * kMinute, 12 * kHour + 59 * kMinute, false},
      {23 * kHour + 5 * kMinute, 0, true},                          // (23 + 1) h is already a day
      {0, 23 * kHour - 1, false},
      {0, 23 * kHour, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grantClock / kMinute);
    PlayerPrefs::DeleteAll();
    GrantAt(c.grantClock, 1000);
    EXPECT_EQ(CheckAt(c.grantClock + c.later, 1000 + c.later), c.opens);
  }
}

TEST_F(DailyConfirmkManagerTest, MovingTheClockForwardDoesNotOpenADay) {
  GrantAt(9 * kHour, 50 * kHour);
  EXPECT_FALSE(CheckAt(9 * kHour + 25 * kHour, 51 * kHour));
  EXPECT_FALSE(CheckAt(9 * kHour + 24 * 30 * kHour, 51 * kHour));
}

TEST_F(DailyConfirmkManagerTest, AfterARestartTheWallClockDecides) {
  struct Case {
    std::int64_t uptimeNow, clockSinceGrant;
    bool opens;
  };
  const Case cases[] = {
      {2 * kHour, 20 * kHour, false},
      {2 * kHour, 25 * kHour, true},
      {2 * kHour, 24 * kHour - 1, false},
      {24 * kHour, 1 * kHour, true},  // the device itself has been up a whole day
      {2 * kHour, -48 * kHour, false},  // the clock was set back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clockSinceGrant / kHour);
    PlayerPrefs::DeleteAll();
    GrantAt(8 * kHour, 100 * kHour);
    EXPECT_EQ(CheckAt(8 * kHour + c.clockSinceGrant, c.uptimeNow), c.opens);
  }
}

TEST_F(DailyConfirmkManagerTest, TheRecordedTimeAdvancesByUptimeNotByTheClock) {
  GrantAt(10 * kHour, 1000);
  // 14 uptime hours later, with the clock moved a further 5 hours on.
  ASSERT_TRUE(CheckAt(10 * kHour + 19 * kHour, 1000 + 14 * kHour));
  daily->DataUpdate();
  EXPECT_EQ(daily->GetStandardTime(), StoredDateTime::FromUtcMs(kMidnightJst + 24 * kHour));
  EXPECT_EQ(PlayerPrefs::GetString("PREF_OPERATION_TIME"), std::to_string(1000 + 14 * kHour));

  // After a restart the record takes the clock again.
  ASSERT_TRUE(CheckAt(10 * kHour + 19 * kHour + 30 * kHour, 10));
  daily->DataUpdate();
  EXPECT_EQ(daily->GetStandardTime(), StoredDateTime::FromUtcMs(kMidnightJst + 59 * kHour));
}

TEST_F(DailyConfirmkManagerTest, AGrantAtAnUnchangedUptimeKeepsTheRecordedTime) {
  GrantAt(10 * kHour, 5000);
  const StoredDateTime first = daily->GetStandardTime();
  // No uptime has passed, though the clock says three hours: the record stays.
  CheckAt(13 * kHour, 5000);
  daily->DataUpdate();
  EXPECT_EQ(daily->GetStandardTime(), first);
  EXPECT_EQ(daily->GetStandardTime(), StoredDateTime::FromUtcMs(kMidnightJst + 10 * kHour));
}

TEST_F(DailyConfirmkManagerTest, UptimeIsThe31BitTickCount) {
  SetUptime((std::int64_t{1} << 31) + 5);
  EXPECT_EQ(DailyConfirmkManager::DeviceUptimeMs(), 5);
  SetUptime((std::int64_t{1} << 32) + 7);
  EXPECT_EQ(DailyConfirmkManager::DeviceUptimeMs(), 7);
  daily->DEBUG = true;
  daily->DEBUG_OPERATION_TIME = 42;
  PlayerPrefs::SetInt("PREF_FIRST_START", 1);
  daily->DataUpdate();
  EXPECT_EQ(PlayerPrefs::GetString("PREF_OPERATION_TIME"), "42");
  EXPECT_TRUE(eng::Log::Contains("経過時間保存 : 42"));
}

TEST_F(DailyConfirmkManagerTest, UnreadableStoredValuesAreLoggedAndTheClockDecides) {
  GrantAt(8 * kHour, 100 * kHour);
  PlayerPrefs::SetString("PREF_OPERATION_TIME", "12x");
  EXPECT_FALSE(CheckAt(8 * kHour + 2 * kHour, 2 * kHour));
  EXPECT_TRUE(eng::Log::Contains("does not hold an uptime"));
  EXPECT_TRUE(CheckAt(8 * kHour + 25 * kHour, 2 * kHour));
  // Recording over it writes sound values again, taking the clock.
  daily->DataUpdate();
  EXPECT_EQ(daily->GetStandardTime(), StoredDateTime::FromUtcMs(kMidnightJst + 33 * kHour));

  for (const char* bad : {"", "abc", "99999999999999999999", "-1"}) {  // -1: both kind bits set
    SCOPED_TRACE(bad);
    PlayerPrefs::SetString("PREF_STANDARD_TIME", bad);
    eng::Log::Clear();
    SetClock(40 * kHour);
    EXPECT_EQ(daily->GetStandardTime(), StoredDateTime::FromUtcMs(kMidnightJst + 40 * kHour));
    EXPECT_TRUE(eng::Log::Contains("does not hold a date-time"));
  }
}

TEST(StoredDateTimeTest, ReadsEveryKindAndRefusesWhatIsNoDate) {
  eng::device::FakeDevice device;
  device.utcOffsetMinutes = 540;
  eng::device::ScopedDevice use(device);
  const StoredDateTime t = StoredDateTime::FromUtcMs(1704078000000);  // 12:00 in Japan
  EXPECT_EQ(StoredDateTime::FromBinary(t.ToBinary()), t);
  EXPECT_EQ(t.LocalHour(), 12);
  // The same instant written as UTC (bit 62) and as unspecified local ticks.
  EXPECT_EQ(StoredDateTime::FromBinary(t.utcTicks() | (std::int64_t{1} << 62)), t);
  EXPECT_EQ(StoredDateTime::FromBinary(t.utcTicks() + 9 * StoredDateTime::kTicksPerHour), t);
  EXPECT_FALSE(StoredDateTime::FromBinary(StoredDateTime::kMaxTicks + 1).has_value());
  EXPECT_FALSE(StoredDateTime::Parse(" 1").has_value());
  // Year 1 at 03:00 local lies before year 1 in UTC: kept as 2^62 + ticks.
  const StoredDateTime early = StoredDateTime::FromUtcMs(-62135596800000 - 6 * 3600000);
  EXPECT_EQ(StoredDateTime::FromBinary(early.ToBinary()), early);
  EXPECT_EQ(early.ToText(), "0001/01/01 03:00:00");
}

}  // namespace
