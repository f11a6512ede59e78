#pragma once
// Device services the game asks about. This desktop form has no vibrator.
namespace eng::device {

class Device {
 public:
  // Whether this device can vibrate; tests can pretend it does.
  static bool HasVibrator();
  static void SetVibratorOverride(int hasVibrator);  // -1: ask the device, 0 or 1: pretend

 private:
  static int& Override();
};

}  // namespace eng::device
