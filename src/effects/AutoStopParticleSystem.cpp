#include "effects/AutoStopParticleSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/fx/ParticleSystem.h"

void AutoStopParticleSystem::Start() {
  auto* system = gameObject().GetComponent<eng::fx::ParticleSystem>();
  if (!system) {
    eng::Log::Warning("AutoStopParticleSystem: no particle system on " + gameObject().name());
    return;
  }
  StartSequence(_AutoStop(system->duration - STOP_BEFORE_END));
}

eng::Sequence AutoStopParticleSystem::_AutoStop(float wait) {
  // A wait of zero or less still ends in the next frame, the shortest there is.
  co_await eng::WaitSeconds(wait);
  if (auto* system = gameObject().GetComponent<eng::fx::ParticleSystem>()) system->Pause();
}
