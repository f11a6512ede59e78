#pragma once
// The game's way to the device: static calls that forward to the current
// device services, the desktop form unless a test set another.
//
//   eng::device::FakeDevice fake;
//   eng::device::ScopedDevice use(fake);   // back to the desktop when it ends
#include <cstdint>
#include <string>

#include "platform/device/DeviceServices.h"

namespace eng::device {

class Device {
 public:
  // Whether this device can vibrate (the override first, when set).
  static bool HasVibrator();
  static void SetVibratorOverride(int hasVibrator);  // -1: ask the device, 0 or 1: pretend
  static void Vibrate(std::int64_t milliseconds);
  static bool OpenUrl(const std::string& url);
  static std::int64_t TickCountMs();
  static LocalDateTime LocalNow();
  static std::int64_t UtcNowMs();
  static int UtcOffsetMinutes(std::int64_t utcMs);

  // nullptr goes back to the desktop form. Not owned: the caller keeps it alive.
  static void Use(DeviceServices* services);
  static DeviceServices& Current();

 private:
  static int& Override();
};

class ScopedDevice {
 public:
  explicit ScopedDevice(DeviceServices& services) : previous_(&Device::Current()) { Device::Use(&services); }
  ~ScopedDevice() { Device::Use(previous_); }
  ScopedDevice(const ScopedDevice&) = delete;
  ScopedDevice& operator=(const ScopedDevice&) = delete;

 private:
  DeviceServices* previous_;
};

}  // namespace eng::device
