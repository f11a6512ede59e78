#pragma once
// The result of a ray cast. It keeps a weak handle to the collider, so a hit
// stored across frames reads as empty once that collider is destroyed.
#include <glm/glm.hpp>

#include "platform/engine/Ref.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Ref<Collider> collider;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;

  // Whether this hit names a collider that still exists.
  bool IsHit() const { return !collider.IsEmpty(); }
  // The collider's own object, or nullptr.
  GameObject* gameObject() const;
  // The body the collider moves with, or nullptr.
  Rigidbody* rigidbody() const;
  // The body's transform when the collider has one, else the collider's.
  Transform* transform() const;
};

}  // namespace eng
