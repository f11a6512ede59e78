/*
 * Drops requests while the cool-down runs, unless told to ignore it, and otherwise restarts it
 * before choosing the pulse.
 */
#include "audio/VibrationManager.h"

#include "audio/VibrationBridge.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"

void VibrationManager::Vibration(float _interval, int _type, bool _ignoreInterval) {
  if (interval > 0.0f && !_ignoreInterval) return;
  // A negative interval means BASE_INTERVAL; 0 leaves the gate open for the next request.
  interval = _interval < 0.0f ? BASE_INTERVAL : _interval;
  if (!eng::device::Device::HasVibrator()) return;
  if (_type == 1)
    VibrateAndroid::Vibrate(50);
  else if (_type == 0)
    VibrateAndroid::Vibrate(10);
}

void VibrationManager::UpdateInterval() {
  if (interval > 0.0f && eng::Engine::HasCurrent()) interval -= eng::Engine::Current().clock().deltaTime();
}
