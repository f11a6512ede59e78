/*
 * Runs three independent timers from Update and passes pause, simulate or play to the particle
 * system in the frame each one fires.
 */
#include "effects/ParticleController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

bool ParticleController::ActionData::Step(float dt) {
  // Each action fires once: isAction stays set until Reset, which also disarms it, so isActive
  // must be set again.
  if (TIME <= 0.0f || isAction || !isActive) return false;
  time += dt;
  if (time < TIME) return false;
  isAction = true;
  return true;
}

void ParticleController::Reset() {
  pauseAction.Reset();
  simulateAction.Reset();
  playAction.Reset();
}

void ParticleController::Update() {
  const float dt = engine().clock().deltaTime();
  eng::fx::ParticleSystem* system = particle.Get();
  if (pauseAction.Step(dt)) {
    eng::Log::Info("ポーズ");
    if (system) system->Pause();
  }
  if (simulateAction.Step(dt)) {
    eng::Log::Info("シミュレート");
    if (system) system->Simulate(simulateAction.SETTING_TIME);
  }
  if (playAction.Step(dt)) {
    eng::Log::Info("再生");
    if (system) system->Play();
  }
}
