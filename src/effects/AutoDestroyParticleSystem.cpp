/*
 * Schedules the removal of its own object once, at start; without a particle system it logs a
 * warning and the object stays.
 */
#include "effects/AutoDestroyParticleSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/fx/ParticleSystem.h"

void AutoDestroyParticleSystem::Start() {
  auto* system = gameObject().GetComponent<eng::fx::ParticleSystem>();
  if (!system) {
    eng::Log::Warning("AutoDestroyParticleSystem: no particle system on " + gameObject().name());
    return;
  }
  eng::GameObject* self = &gameObject();
  Invoke("DestroyEffect", system->duration, [this, self] { engine().Destroy(self); });
}
