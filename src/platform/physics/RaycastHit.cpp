/*
 * Follows a hit's weak collider handle to the object, body or transform behind it; each call looks
 * the collider up afresh and gives nullptr once it is gone, so callers must test the result.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider.Get();
  return c ? &c->gameObject() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.Get();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
  Collider* c = collider.Get();
  if (!c) return nullptr;
  Rigidbody* b = c->attachedRigidbody();
  return b ? &b->transform() : &c->transform();
}

}  // namespace eng
