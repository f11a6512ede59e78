/*
 * Turns real frame lengths into scaled and unscaled time, and pays out scaled time as whole
 * physics steps.
 */
#include "platform/engine/FrameClock.h"

namespace eng {

int FrameClock::BeginFrame(float unscaledSeconds) {
  if (unscaledSeconds < 0.0f) unscaledSeconds = 0.0f;
  if (unscaledSeconds > kMaximumFrame) unscaledSeconds = kMaximumFrame;
  ++frameCount_;
  unscaledDeltaTime_ = unscaledSeconds;
  deltaTime_ = unscaledSeconds * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;

  physicsDebt_ += deltaTime_;
  // A tiny tolerance keeps 0.02 s of 1/60 s frames from losing a step to rounding.
  constexpr double kTolerance = 1e-6;
  int steps = 0;
  // At 1/60 s the first frame owes no step and the next five owe one each: five steps in 0.1 s.
  while (physicsDebt_ + kTolerance >= kFixedStep && steps < kMaximumPhysicsStepsPerFrame) {
    physicsDebt_ -= kFixedStep;
    ++steps;
  }
  // A 1/3 s frame runs 8 steps; the remaining 0.17 s is dropped, not carried over.
  if (steps == kMaximumPhysicsStepsPerFrame && physicsDebt_ > kFixedStep) physicsDebt_ = 0.0;
  if (physicsDebt_ < 0.0) physicsDebt_ = 0.0;
  return steps;
}

void FrameClock::BeginSuspendedFrame(float unscaledSeconds) {
  if (unscaledSeconds < 0.0f) unscaledSeconds = 0.0f;
  if (unscaledSeconds > kMaximumFrame) unscaledSeconds = kMaximumFrame;
  ++frameCount_;
  unscaledDeltaTime_ = unscaledSeconds;
  deltaTime_ = 0.0f;
}

}  // namespace eng
