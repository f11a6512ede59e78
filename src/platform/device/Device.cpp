#include "platform/device/Device.h"

namespace eng::device {

int& Device::Override() {
  static int value = -1;
  return value;
}

bool Device::HasVibrator() {
  if (Override() >= 0) return Override() == 1;
  return false;  // no desktop vibrator
}

void Device::SetVibratorOverride(int hasVibrator) { Override() = hasVibrator; }

}  // namespace eng::device
