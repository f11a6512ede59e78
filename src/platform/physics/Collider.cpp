/*
 * Holds what all collider shapes share: joining and leaving the physics world as the component is
 * enabled and disabled, finding the body to move with, and measuring the world box. Changes only
 * set fields or the dirty flag here; nothing is rebuilt on the spot.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

using namespace physics_detail;

Collider::Collider() = default;
// Defined here because the owned Bullet objects are only forward declared in the header, and
// deleting them needs their full types.
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeDirty_ = true;  // a trigger is placed on its own, never inside a compound
}

// No dirty mark: BuildShape leaves the centre out, so a new centre moves the shape without
// altering it.
void Collider::SetCenter(const glm::vec3& center) { center_ = center; }

Rigidbody* Collider::attachedRigidbody() const {
  if (body_) return body_;
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (Rigidbody* b = o->GetComponent<Rigidbody>(); b && b->isActiveAndEnabled()) return b;
  return nullptr;
}

Bounds Collider::bounds() const {
  const Transform& t = transform();
  const btTransform pose = ToBt(t.TransformPoint(center_), t.rotation());
  btVector3 lo, hi;
  if (shape_ && !shapeDirty_ && builtScale_ == glm::abs(t.lossyScale())) {
    shape_->getAabb(pose, lo, hi);
  } else {
    // Not placed yet, or resized since: measure a shape built for the purpose.
    auto shape = const_cast<Collider*>(this)->BuildShape(glm::abs(t.lossyScale()), false);
    // Without a shape, the box shrinks to a point at the centre.
    if (!shape) return {t.TransformPoint(center_), glm::vec3(0.0f)};
    shape->getAabb(pose, lo, hi);
  }
  return Bounds::FromMinMax(ToGlm(lo), ToGlm(hi));
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Of(engine())) w->Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

}  // namespace eng
