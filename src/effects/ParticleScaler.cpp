/*
 * Multiplies the sizes in place, so calls compound: 2 followed by 3 makes sparks six times as
 * large.
 */
#include "effects/ParticleScaler.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/fx/ParticleSystem.h"

void ParticleScaler::SetStartSize(float _scale) {
  std::vector<eng::fx::ParticleSystem*> systems;
  gameObject().GetComponentsInChildren(systems, true);
  for (eng::fx::ParticleSystem* s : systems) s->startSize *= _scale;
}
