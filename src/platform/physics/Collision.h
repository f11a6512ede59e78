#pragma once
// What a component learns when its collider starts touching a solid one
// (Component::OnCollisionEnter). Pointers are valid during the call only.
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points from the other collider towards the receiver
  float separation = 0.0f; // negative while the shapes overlap
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the body the other collider belongs to, if any
  GameObject* gameObject = nullptr;  // the other collider's object
  // The receiver's velocity minus the other's, as they were before the step
  // in which they met (zero for a side without a body).
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;
};

}  // namespace eng
