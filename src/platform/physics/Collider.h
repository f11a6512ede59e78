#pragma once
// The shape of a scene object in the physics world. A collider on an object
// that has a Rigidbody, or below one in the hierarchy, moves with that body;
// any other collider stays where its transform puts it (a static shape, which
// game code may still move or turn).
//
// A trigger takes no part in collisions: it only reports when other colliders
// start and stop overlapping it (Component::OnTriggerEnter / OnTriggerExit).
// Notices need at least one side to belong to a rigid body, kinematic or not;
// two static shapes never report each other.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"
#include "platform/geometry/Bounds.h"

class btCollisionObject;
class btCollisionShape;

namespace eng {

namespace physics_detail {
class WorldCore;
}
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's local units.
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  // The body this collider moves with, or nullptr.
  Rigidbody* attachedRigidbody() const;
  // The world-space box around the shape, where the object stands now.
  Bounds bounds() const;
  // Whether the collider takes part in a physics world right now.
  bool IsInWorld() const { return world_ != nullptr; }

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // Builds the shape for an object of the given world scale, centre left out.
  // onBody: the shape will be part of a moving body. Null when there is no
  // shape to build (a mesh collider without a mesh).
  virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool onBody) = 0;
  // Size settings changed: the world rebuilds the shape before its next step.
  void MarkShapeDirty() { shapeDirty_ = true; }

 private:
  friend class physics_detail::WorldCore;

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};

  // Kept by the physics world.
  PhysicsWorld* world_ = nullptr;
  std::uint64_t serial_ = 0;  // orders contact pairs, so notices come in a fixed order
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // when not part of a body's compound shape
  Rigidbody* body_ = nullptr;                  // the body it is placed with
  int childIndex_ = -1;                        // its index in that body's compound shape
  bool shapeDirty_ = true;
  bool builtOnBody_ = false;
  glm::vec3 builtScale_{1.0f};
  glm::vec3 placedPosition_{0.0f};  // where the world last put the shape (world or body-local)
  glm::quat placedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace eng
