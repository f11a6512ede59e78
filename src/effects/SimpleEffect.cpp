/*
 * Reads lifeTime once, at start, and schedules the object's own destruction.
 */
#include "effects/SimpleEffect.h"

#include "platform/engine/Engine.h"

void SimpleEffect::Start() {
  eng::GameObject* self = &gameObject();
  WaitAfterExec(lifeTime, [this, self] { engine().Destroy(self); });
}
