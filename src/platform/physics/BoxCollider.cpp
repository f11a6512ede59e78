/*
 * Turns a local size and the object's scale into a Bullet box, marking the shape for a rebuild
 * only when the size really changes.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/detail/ShapeLimits.h"

namespace eng {

using namespace physics_detail;

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : size_(size) { SetCenter(center); }

void BoxCollider::SetSize(const glm::vec3& size) {
  if (size == size_) return;
  size_ = size;
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale, bool) {
  // Bullet takes half sizes: size 2 at scale 3 gives 3. The floor keeps a flat box from having no
  // thickness.
  const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(kSmallestHalfSize));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin sits inside Bullet's box, so the outer size stays exact.
  box->setMargin(MarginFor(std::min({half.x, half.y, half.z})));
  return box;
}

}  // namespace eng
