/*
 * Supplies a collider with a Bullet sphere; a new radius marks the shape dirty, and an equal one
 * costs nothing.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/detail/ShapeLimits.h"

namespace eng {

using namespace physics_detail;

SphereCollider::SphereCollider(float radius, const glm::vec3& center) : radius_(radius) { SetCenter(center); }

void SphereCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale, bool) {
  // Only the size of the radius counts: -0.5 at scale (1, 2, 3) gives 1.5 before the lower limit.
  const float r = std::max(std::abs(radius_) * std::max({scale.x, scale.y, scale.z}), kSmallestHalfSize);
  return std::make_unique<btSphereShape>(r);
}

}  // namespace eng
