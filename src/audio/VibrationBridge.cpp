/*
 * Forwards both pulse forms to the device layer, the plain one with DEFAULT_MILLISECONDS.
 */
#include "audio/VibrationBridge.h"

#include "platform/device/Device.h"

void VibrateAndroid::Vibrate(std::int64_t milliseconds) { eng::device::Device::Vibrate(milliseconds); }
void VibrateAndroid::Vibrate() { eng::device::Device::Vibrate(DEFAULT_MILLISECONDS); }
