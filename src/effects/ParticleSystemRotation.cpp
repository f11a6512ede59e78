/*
 * Draws a separate angle from 0 to 360 degrees for each axis and replaces the local rotation with
 * them.
 */
#include "effects/ParticleSystemRotation.h"

#include "platform/engine/Engine.h"

void ParticleSystemRotation::Start() {
  eng::Random& random = engine().random();
  const float x = random.Range(0.0f, 360.0f);
  const float y = random.Range(0.0f, 360.0f);
  const float z = random.Range(0.0f, 360.0f);
  transform().SetLocalEulerAngles({x, y, z});
}
