/*
 * Setup turns the divisor into a factor, so Update only has to multiply. Update runs
 * mDecayInterval down and damps the body when it is used up.
 */
#include "mathutil/RigidDecay.h"

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Rigidbody.h"

void RigidDecay::Setup() {
  if (rigidbody.IsEmpty())
    if (auto* own = gameObject().GetComponent<eng::Rigidbody>()) rigidbody = own->SelfRef<eng::Rigidbody>();
  // Zero lets the first Update that gets past the sleep and speed checks damp at once.
  mDecayInterval = 0.0f;
  if (DECAY_VELOCITY == 0.0f) {
    // A divisor of 0 would blow the body's speed up to infinity.
    eng::Log::Warning("RigidDecay: DECAY_VELOCITY 0 on " + gameObject().name() + " is taken as 1");
    DECAY_VELOCITY = 1.0f;
  }
  DECAY_VELOCITY = 1.0f / DECAY_VELOCITY;
}

void RigidDecay::Update() {
  eng::Rigidbody* body = rigidbody.Get();
  if (!body || body->IsSleeping()) return;
  if (DECAY_EFFECTIVE_VELOCITY > -1.0f && glm::length(body->velocity()) > DECAY_EFFECTIVE_VELOCITY) return;
  mDecayInterval -= engine().clock().deltaTime();
  if (mDecayInterval > 0.0f) return;
  if (!IS_DECAY_ROT_ONLY) body->SetVelocity(body->velocity() * DECAY_VELOCITY);
  // By now DECAY_VELOCITY is the inverse: a setting of 2 leaves half the speed and a quarter of
  // the spin.
  body->SetAngularVelocity(body->angularVelocity() * (DECAY_VELOCITY * 0.5f));
  mDecayInterval = DECAY_INTERVAL;
}
