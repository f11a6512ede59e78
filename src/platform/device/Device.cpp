/*
 * Sends each static call to the services in use: those set through Use, or else one shared desktop
 * object. The vibrator override is separate state, and only HasVibrator reads it.
 */
#include "platform/device/Device.h"

#include "platform/device/DesktopDevice.h"

namespace eng::device {

namespace {
DesktopDevice& Desktop() {
  static DesktopDevice desktop;
  return desktop;
}
// Null stands for the desktop form.
DeviceServices*& Chosen() {
  static DeviceServices* chosen = nullptr;
  return chosen;
}
}  // namespace

int& Device::Override() {
  static int value = -1;
  return value;
}

bool Device::HasVibrator() {
  // From 0 up the device is not asked, and only 1 means yes.
  if (Override() >= 0) return Override() == 1;
  return Current().HasVibrator();
}

void Device::SetVibratorOverride(int hasVibrator) { Override() = hasVibrator; }

void Device::Vibrate(std::int64_t milliseconds) {
  if (milliseconds > 0) Current().Vibrate(milliseconds);
}

bool Device::OpenUrl(const std::string& url) { return Current().OpenUrl(url); }
std::int64_t Device::TickCountMs() { return Current().TickCountMs(); }
LocalDateTime Device::LocalNow() { return Current().LocalNow(); }
std::int64_t Device::UtcNowMs() { return Current().UtcNowMs(); }
int Device::UtcOffsetMinutes(std::int64_t utcMs) { return Current().UtcOffsetMinutes(utcMs); }

// The desktop's own address is stored as null, as happens when a ScopedDevice restores it.
void Device::Use(DeviceServices* services) { Chosen() = services == &Desktop() ? nullptr : services; }

DeviceServices& Device::Current() { return Chosen() ? *Chosen() : Desktop(); }

}  // namespace eng::device
