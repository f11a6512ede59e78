#pragma once
// The phone vibrator bridges, in their desktop form: both reach the vibrator
// through the device layer (eng::device::Device), which on this machine has
// none and in tests is a recording fake.
#include <cstdint>

class VibrateAndroid {
 public:
  static constexpr std::int64_t DEFAULT_MILLISECONDS = 400;  // the length of a plain "vibrate"

  static void Vibrate(std::int64_t milliseconds);
  static void Vibrate();
  // The bridge to the vibrator is always there: it is the device layer.
  static bool isAndroid() { return true; }
};

class VibrationPlugin {
 public:
  // The other phone family's entry: no behaviour.
  static void PlayVibration(int /*frequency*/) {}
};
