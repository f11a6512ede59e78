#pragma once
// Puts a scene object under the physics simulation. A dynamic body falls,
// collides and is pushed; the simulation writes its place back into the
// object's transform after every physics step. A kinematic body is moved by
// its transform only (game code or tweens) and pushes dynamic bodies aside.
//
// The colliders on the body's object and below it in the hierarchy (down to
// another body) make up its shape; triggers among them move with it too.
// Setting the object's transform while it is dynamic moves the body there at
// the next step, keeping its velocity.
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

class btCompoundShape;
class btRigidBody;

namespace eng {

namespace physics_detail {
class WorldCore;
}
class Collider;
class PhysicsWorld;

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear and angular drag: the velocity falls by a factor 1 / (1 + drag × step) per step.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);

  // The body's place in the world; setting it moves object and body at once.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& rotation);

  // Ignored while kinematic or outside a physics world.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  bool IsInWorld() const { return world_ != nullptr; }
  // Whether the simulation has put the body to rest: a dynamic body that has
  // barely moved for two seconds sleeps until it is pushed, moved, given a
  // speed or a force, or what it lies on moves or goes (outside a world a
  // body counts as awake; a kinematic one never sleeps).
  bool IsSleeping() const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class physics_detail::WorldCore;

  void ApplySettings();  // pushes the settings above into the simulated body

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  glm::vec3 velocity_{0.0f};         // kept while outside the world
  glm::vec3 angularVelocity_{0.0f};

  // Kept by the physics world.
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> children_;  // by index in compound_
  glm::vec3 syncedPosition_{0.0f};   // the object's pose as the world last saw or wrote it
  glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 stepStartVelocity_{0.0f};
  bool childPosesMoved_ = false;
  float kinematicStillTime_ = 0.0f;  // how long a kinematic body has not been moved
};

}  // namespace eng
