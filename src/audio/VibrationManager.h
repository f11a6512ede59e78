#pragma once
// Short vibrations as feedback: a gate with a cool-down that turns a request
// into one of two fixed pulses (type 0: 10 ms, type 1: 50 ms). The cool-down
// runs down through UpdateInterval, which VibrationCooldown calls once a frame.
class VibrationManager {
 public:
  static constexpr float BASE_INTERVAL = 0.05f;  // the cool-down when the caller gives none
  static inline float interval = 0.0f;           // cool-down left, in seconds

  static void Vibration(float _interval = -1.0f, int _type = 0, bool _ignoreInterval = false);
  // Shrinks the cool-down by this frame's game time.
  static void UpdateInterval();
};
