/*
 * Checks the static Device calls against the desktop's own device and against a fake put in its
 * place for a scope. The fake records pulses and opened pages and returns the clock values a test
 * sets, so calls can be checked without hardware. Other tests cover the vibrator override, the
 * filter for web addresses, and the clocks with their time zone offset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/device/DesktopDevice.h"
#include "platform/device/Device.h"
#include "platform/device/FakeDevice.h"
#include "platform/engine/Log.h"

namespace {

using eng::device::Device;

TEST(Device, DesktopHasNoVibratorAndPulsesGoNowhere) {
  EXPECT_FALSE(Device::HasVibrator());
  Device::Vibrate(50);  // must simply do nothing
}

TEST(Device, AFakeRecordsPulsesAndPagesUntilItsScopeEnds) {
  // Declared outside the scope, so its records can still be read after the desktop device is back.
  eng::device::FakeDevice fake;
  {
    eng::device::ScopedDevice use(fake);
    EXPECT_TRUE(Device::HasVibrator());
    Device::Vibrate(10);
    Device::Vibrate(0);  // no pulse at all
    Device::Vibrate(50);
    EXPECT_TRUE(Device::OpenUrl("https://example.org/app"));
    fake.tickCountMs = 90'000;
    EXPECT_EQ(Device::TickCountMs(), 90'000);
    fake.localNow = {2025, 2, 28, 23, 59, 59, 999};
    EXPECT_EQ(Device::LocalNow(), fake.localNow);
  }
  EXPECT_EQ(fake.vibrations, (std::vector<std::int64_t>{10, 50}));
  EXPECT_EQ(fake.openedUrls, (std::vector<std::string>{"https://example.org/app"}));
  EXPECT_FALSE(Device::HasVibrator()) << "back on the desktop";
}

TEST(Device, TheVibratorOverrideWinsOverTheDevice) {
  eng::device::FakeDevice fake;
  fake.hasVibrator = false;
  eng::device::ScopedDevice use(fake);
  // 1 forces a vibrator even though the fake has none; -1 returns the answer to the device. Ending
  // on -1 also keeps the override from reaching later tests.
  Device::SetVibratorOverride(1);
  EXPECT_TRUE(Device::HasVibrator());
  Device::SetVibratorOverride(-1);
  EXPECT_FALSE(Device::HasVibrator());
}

TEST(Device, OnlyWebPagesAreOpened) {
  struct Case {
    const char* url;
    bool web;
  };
  // An http or https scheme is not enough: an address without a host, or with a space in it, is
  // refused too.
  for (const Case& c : {Case{"https://play.example.com/store?id=1", true}, Case{"http://a.b", true},
                        Case{"file:///etc/passwd", false}, Case{"https://", false},
                        Case{"https://x.org/a b", false}, Case{"javascript:alert(1)", false}, Case{"", false}})
    EXPECT_EQ(eng::device::IsWebUrl(c.url), c.web) << c.url;
  eng::Log::Clear();
  // OpenUrl applies the same filter itself and reports the refusal, so callers need not check
  // first.
  EXPECT_FALSE(Device::OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(eng::Log::Contains("not a web page", eng::LogLevel::Warning));
}

TEST(Device, DesktopClocksAreSane) {
  const auto first = Device::TickCountMs();
  EXPECT_GT(first, 0);
  EXPECT_GE(Device::TickCountMs(), first) << "the boot clock never goes back";
  const auto now = Device::LocalNow();
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.day >= 1 && now.day <= 31);
}

// The wall clock's offset follows the time zone, summer time included.
TEST(Device, DesktopUtcOffsetFollowsTheTimeZone) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) GTEST_SKIP() << "no time zone data";
  const char* old = std::getenv("TZ");
  // Copied because setenv may invalidate the text getenv pointed to; afterwards old serves just to
  // tell unset from empty.
  const std::string saved = old ? old : "";
  eng::device::DesktopDevice desktop;
  setenv("TZ", "Asia/Tokyo", 1);
  // Makes the C library read the changed TZ; needed after every change, including the restoring
  // one at the end.
  tzset();
  // Nine hours ahead of UTC is 540 minutes.
  EXPECT_EQ(desktop.UtcOffsetMinutes(1704078000000), 540);       // 2024-01-01
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  EXPECT_EQ(desktop.UtcOffsetMinutes(1704078000000), 60);        // winter
  // The offset belongs to the moment passed in, not to today: the same zone gives 60 in January
  // and 120 in July.
  EXPECT_EQ(desktop.UtcOffsetMinutes(1719835200000), 120);       // 2024-07-01, summer
  // Puts the variable back as it was, since it applies to the whole process and would shift local
  // times in later tests.
  if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
}

}  // namespace
