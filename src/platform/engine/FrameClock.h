#pragma once
// Scaled and unscaled frame time, the time scale, the frame count and the
// fixed physics step. The host feeds it one frame's real duration; headless
// runs feed exactly 1/60 s, so every run of a seed sees the same times.
#include <cstdint>

namespace eng {

class FrameClock {
 public:
  static constexpr float kFixedStep = 0.02f;
  // A frame longer than this is treated as this long, so a stall cannot make
  // the game leap or the physics spiral.
  static constexpr float kMaximumFrame = 1.0f / 3.0f;
  static constexpr int kMaximumPhysicsStepsPerFrame = 8;

  // Starts a frame of the given real length; returns how many physics steps it owes.
  int BeginFrame(float unscaledSeconds);
  // A frame while the engine is suspended: it is counted and lasts its real
  // length (the sound output still runs), but no game time passes and no
  // physics step falls due.
  void BeginSuspendedFrame(float unscaledSeconds);

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedStep; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::int64_t frameCount() const { return frameCount_; }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double physicsDebt_ = 0.0;
  std::int64_t frameCount_ = 0;
};

}  // namespace eng
