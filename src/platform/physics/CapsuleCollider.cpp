/*
 * Turns radius, height and axis into one of Bullet's three capsule shapes. Each setter marks the
 * shape dirty only on a real change, so setting the same value again costs no rebuild.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/detail/ShapeLimits.h"

namespace eng {

using namespace physics_detail;

CapsuleCollider::CapsuleCollider(float radius, float height, Axis direction, const glm::vec3& center)
    : radius_(radius), height_(height), direction_(direction) {
  SetCenter(center);
}

void CapsuleCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
  if (height == height_) return;
  height_ = height;
  MarkShapeDirty();
}

void CapsuleCollider::SetDirection(Axis direction) {
  if (direction == direction_) return;
  direction_ = direction;
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale, bool) {
  const int axis = static_cast<int>(direction_);
  const float along = scale[axis];
  // A capsule has a single radius, so the larger of the two cross scales wins. With the default
  // radius 0.5, height 2 and axis Y, scale (1,3,2) gives r = 1 and 6 - 2 = 4 between the centres.
  // A height below two radii gives 0, which is a sphere.
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = std::max(std::abs(radius_) * across, kSmallestHalfSize);
  // Bullet measures between the centres of the two round ends.
  const float between = std::max(std::abs(height_) * along - 2.0f * r, 0.0f);
  switch (direction_) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(r, between);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, between);
    case Axis::Y: break;
  }
  return std::make_unique<btCapsuleShape>(r, between);
}

}  // namespace eng
