#pragma once
// A sphere; its radius grows with the largest scale axis of the object.
#include "platform/physics/Collider.h"

namespace eng {

class SphereCollider final : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.0f));

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool onBody) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
