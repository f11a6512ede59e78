/*
 * Holds a body's settings and speeds in plain fields and passes them to a Bullet body while one
 * exists. Most setters store a value, then call ApplySettings, which does nothing without a body,
 * so the fields carry what is set outside a world. OnEnable hands the component to the physics
 * world and OnDisable takes it out again. Forces go straight to Bullet, while a new pose goes
 * through the transform first.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FrameClock.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldCore.h"

namespace eng {

using namespace physics_detail;

namespace {

constexpr float kSmallestMass = 1e-7f;

// Bullet damps by (1 - d)^step; our drag takes 1 / (1 + drag × step) off per step.
btScalar BulletDamping(float drag) {
  if (drag <= 0.0f) return 0;
  const double step = FrameClock::kFixedStep;
  // Bullet's power of the step undoes the power of 1 / step taken here. Were the step 0.02 and the
  // drag 1, perStep would be 1 / 1.02 = 0.980 and the result 1 - 0.980^50, about 0.63; Bullet's
  // 0.37^0.02 then gives 0.980 again.
  const double perStep = 1.0 / (1.0 + static_cast<double>(drag) * step);
  return static_cast<btScalar>(std::clamp(1.0 - std::pow(perStep, 1.0 / step), 0.0, 1.0));
}

// Gives 0 for a locked axis and 1 for a free one, to be multiplied in: FreezePositionY alone makes
// the linear factor (1, 0, 1).
glm::vec3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
  return {HasAll(c, x) ? 0.0f : 1.0f, HasAll(c, y) ? 0.0f : 1.0f, HasAll(c, z) ? 0.0f : 1.0f};
}
glm::vec3 LinearFactor(RigidbodyConstraints c) {
  return Factor(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                RigidbodyConstraints::FreezePositionZ);
}
glm::vec3 AngularFactor(RigidbodyConstraints c) {
  return Factor(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                RigidbodyConstraints::FreezeRotationZ);
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
  // Bullet reads a mass of zero as an immovable body, so a zero or negative mass is raised to a
  // tiny positive one.
  mass_ = std::max(mass, kSmallestMass);
  ApplySettings();
  WorldCore::Wake(*this);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  ApplySettings();
}

void Rigidbody::SetUseGravity(bool use) {
  // Compared before the field is overwritten, so setting the same value again does not disturb a
  // resting body.
  if (use != useGravity_) WorldCore::Wake(*this);
  useGravity_ = use;
  ApplySettings();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  // Stored speeds are dropped in both directions of the switch; the early return above keeps them
  // when nothing changes.
  velocity_ = angularVelocity_ = glm::vec3(0.0f);
  if (world_) world_->Reconfigure(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  ApplySettings();
  WorldCore::Wake(*this);
}

// The simulation changes the speed inside the Bullet body, so the field answers only while there
// is none.
glm::vec3 Rigidbody::velocity() const { return body_ ? ToGlm(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const glm::vec3& v) {
  // Bullet's axis locks hold back forces, not speeds that are set: mask them here.
  velocity_ = v * LinearFactor(constraints_);
  if (body_ && !isKinematic_) {
    body_->setLinearVelocity(ToBt(velocity_));
    WorldCore::Wake(*this);
  }
}

bool Rigidbody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

glm::vec3 Rigidbody::angularVelocity() const {
  return body_ ? ToGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  angularVelocity_ = w * AngularFactor(constraints_);
  if (body_ && !isKinematic_) {
    body_->setAngularVelocity(ToBt(angularVelocity_));
    WorldCore::Wake(*this);
  }
}

glm::vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::SetPosition(const glm::vec3& position) {
  transform().SetPosition(position);
  // Teleport is given no pose, so the transform must hold the new one first.
  if (world_) world_->Teleport(*this);
}

glm::quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetRotation(const glm::quat& rotation) {
  transform().SetRotation(rotation);
  if (world_) world_->Teleport(*this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  btRigidBody& b = *body_;
  b.activate(true);
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(ToBt(force)); break;
    // Multiplying by the mass cancels Bullet's division by it: 3 at mass 2 is a force of 6, which
    // again accelerates by 3.
    case ForceMode::Acceleration: b.applyCentralForce(ToBt(force * mass_)); break;
    case ForceMode::Impulse: b.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange:
      // Setting a speed bypasses the axis factors that Bullet applies to forces and impulses,
      // hence the mask.
      b.setLinearVelocity(b.getLinearVelocity() + ToBt(force * LinearFactor(constraints_)));
      break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  btRigidBody& b = *body_;
  b.activate(true);
  const btVector3 locked = ToBt(AngularFactor(constraints_));
  switch (mode) {
    case ForceMode::Force: b.applyTorque(ToBt(torque)); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::Acceleration:
      // Adds one fixed step's worth of speed at once, whatever the inertia: 10 over a step of 0.02
      // would add 0.2.
      b.setAngularVelocity(b.getAngularVelocity() + ToBt(torque) * locked * FrameClock::kFixedStep);
      break;
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + ToBt(torque) * locked); break;
  }
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Of(engine())) w->Add(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Rigidbody::ApplySettings() {
  if (!body_) return;
  btRigidBody& b = *body_;
  if (isKinematic_) {
    b.setMassProps(0, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    // The inertia comes from the shape in use, which may be a single collider's rather than the
    // compound. With no child shapes it stays zero, which Bullet takes as a body that cannot be
    // turned.
    if (compound_->getNumChildShapes() > 0) body_->getCollisionShape()->calculateLocalInertia(mass_, inertia);
    b.setMassProps(mass_, inertia);
  }
  // The world-space inertia is derived from the values just set, so this has to follow
  // setMassProps.
  b.updateInertiaTensor();
  b.setDamping(BulletDamping(drag_), BulletDamping(angularDrag_));
  const bool falls = useGravity_ && !isKinematic_;
  // Bullet turns this acceleration into a force with the current mass, so the mass is set first.
  // world_ is not tested: a body may exist only while the component has a world.
  b.setGravity(falls ? ToBt(world_->gravity()) : btVector3(0, 0, 0));
  const glm::vec3 linear = LinearFactor(constraints_), angular = AngularFactor(constraints_);
  b.setLinearFactor(ToBt(linear));
  b.setAngularFactor(ToBt(angular));
  if (!isKinematic_) {
    // The factors stop new pushes only; speed already held along a newly locked axis is removed
    // here, so (3, 2, 0) with Y frozen becomes (3, 0, 0).
    b.setLinearVelocity(b.getLinearVelocity() * ToBt(linear));
    b.setAngularVelocity(b.getAngularVelocity() * ToBt(angular));
  }
}

}  // namespace eng
