#pragma once
// A box, sized in the object's local units and scaled with the object.
#include "platform/physics/Collider.h"

namespace eng {

class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));

  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool onBody) override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace eng
