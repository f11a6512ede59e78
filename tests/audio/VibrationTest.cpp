/*
 * Checks that a vibration request reaches the device as a pulse length, and that a request made
 * during the cool-down is dropped. The fake device records its pulses in a list, which the tests
 * compare in order. The cool-down is the static VibrationManager::interval, which outlives a test,
 * so the fixture zeroes it before and after; a leftover value would swallow the next test's first
 * request.
 */
#include <gtest/gtest.h>

#include "audio/VibrationBridge.h"
#include "audio/VibrationCooldown.h"
#include "audio/VibrationManager.h"
#include "platform/device/Device.h"
#include "platform/device/FakeDevice.h"
#include "platform/engine/Engine.h"

namespace {

class VibrationTest : public ::testing::Test {
 protected:
  VibrationTest() { VibrationManager::interval = 0.0f; }
  ~VibrationTest() override { VibrationManager::interval = 0.0f; }

  eng::Engine engine{1};
  eng::device::FakeDevice device;
  // Declared after the device it refers to, so it is destroyed first, while that device still
  // exists.
  eng::device::ScopedDevice useDevice{device};
};

TEST_F(VibrationTest, ASecondRequestInTheSameFrameIsDropped) {
  VibrationManager::Vibration();
  VibrationManager::Vibration();
  EXPECT_EQ(device.vibrations, (std::vector<std::int64_t>{10}));
  EXPECT_FLOAT_EQ(VibrationManager::interval, 0.05f);
}

TEST_F(VibrationTest, IgnoringTheCooldownStillVibrates) {
  VibrationManager::Vibration();
  VibrationManager::Vibration(-1.0f, 1, true);
  EXPECT_EQ(device.vibrations, (std::vector<std::int64_t>{10, 50}));
}

TEST_F(VibrationTest, PulseTypesAndTheirLengths) {
  struct Case {
    int type;
    std::vector<std::int64_t> pulses;
  };
  for (const Case& c : {Case{0, {10}}, Case{1, {50}}, Case{2, {}}, Case{-1, {}}}) {
    device.vibrations.clear();
    // The cool-down is ignored here because each case leaves 0.3 s behind, which would hold up the
    // next one.
    VibrationManager::Vibration(0.3f, c.type, true);
    EXPECT_EQ(device.vibrations, c.pulses) << "type " << c.type;
    EXPECT_FLOAT_EQ(VibrationManager::interval, 0.3f) << "the cool-down is set whatever the type";
  }
}

TEST_F(VibrationTest, WithoutAVibratorTheCooldownIsSetButNothingIsCalled) {
  device.hasVibrator = false;
  VibrationManager::Vibration(0.2f, 1);
  EXPECT_TRUE(device.vibrations.empty());
  EXPECT_FLOAT_EQ(VibrationManager::interval, 0.2f);
}

TEST_F(VibrationTest, TheCooldownRunsDownWithTheFrames) {
  engine.AddService<VibrationCooldown>();
  VibrationManager::Vibration();
  engine.Step(1.0f / 60.0f);
  engine.Step(1.0f / 60.0f);
  VibrationManager::Vibration();
  EXPECT_EQ(device.vibrations.size(), 1u) << "0.033 s of the 0.05 s gone";
  // Three steps of 1/60 s make 0.05 s, the whole default cool-down, so the next request gets
  // through.
  engine.Step(1.0f / 60.0f);
  VibrationManager::Vibration();
  EXPECT_EQ(device.vibrations.size(), 2u);
}

TEST_F(VibrationTest, TheBridgesReachTheDeviceLayer) {
  VibrateAndroid::Vibrate(25);
  VibrateAndroid::Vibrate();
  // Adds no pulse: the list below holds just the two from VibrateAndroid.
  VibrationPlugin::PlayVibration(3);
  EXPECT_EQ(device.vibrations, (std::vector<std::int64_t>{25, VibrateAndroid::DEFAULT_MILLISECONDS}));
  EXPECT_TRUE(VibrateAndroid::isAndroid());
}

}  // namespace
