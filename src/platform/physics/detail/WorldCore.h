#pragma once
// The inside of PhysicsWorld: the Bullet world, where every collider and body
// is placed in it, the touching pairs of the last step, and the queries.
// For the physics sources only.
#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace eng {

class Collider;
class PhysicsWorld;
class Rigidbody;

namespace physics_detail {

// Two static shapes never meet, nor do two parts of one body.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Two colliders in contact, the one placed first as a.
struct TouchingPair {
  Collider* a = nullptr;
  Collider* b = nullptr;
  bool trigger = false;
};

class WorldCore {
 public:
  explicit WorldCore(PhysicsWorld& owner);
  ~WorldCore();
  WorldCore(const WorldCore&) = delete;
  WorldCore& operator=(const WorldCore&) = delete;

  // Membership, from the components' enable and disable calls.
  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& b);
  void Remove(Rigidbody& b);
  void Reconfigure(Rigidbody& b);
  void Teleport(Rigidbody& b);
  // Wakes a resting body (its motion or settings were just changed).
  static void Wake(Rigidbody& b);

  // Stepping.
  void Simulate(float step);
  void SyncIn();
  void EnsureSynced();
  void MarkStale() { stale_ = true; }

  // Queries.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask, QueryTriggerInteraction q);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask,
                                     QueryTriggerInteraction q);

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& g);
  bool hitTriggers = true;

  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t touchingCount() const { return touching_.size(); }

  // The collider behind a Bullet object and the child index of a contact or hit.
  static Collider* Resolve(const btCollisionObject* object, int childIndex);
  static Rigidbody* BodyOf(const btCollisionObject* object);

 private:
  // Placing colliders.
  Rigidbody* FindBody(const Collider& c) const;
  void Place(Collider& c);
  void Attach(Collider& c, Rigidbody* body, bool inCompound);
  void Detach(Collider& c);
  void UpdatePose(Collider& c);
  void BodyShapeChanged(Rigidbody& b);
  // Gives the body its compound shape, or its one collider's shape alone
  // where that is the same; true when the shape changed.
  static bool ChooseBodyShape(Rigidbody& b);
  void SyncBodyPose(Rigidbody& b);
  // Wakes the resting bodies whose bounds meet the object's, as its shape
  // moves or leaves: what lay on it must fall or be pushed.
  void WakeAround(const btCollisionObject& object);
  static void MayRest(btRigidBody& body);
  void RestStillKinematics(float step);
  void SyncOut();

  // Contacts and notices (WorldContacts.cpp).
  void UpdateContacts();
  bool IsDynamicBody(const Rigidbody* b) const;

  // Ray length without a limit: far enough to cross everything in the world.
  bool RayLength(const Ray& ray, float maxDistance, float& length) const;
  bool HitsTriggers(QueryTriggerInteraction q) const;

  PhysicsWorld& owner_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  PairFilter filter_;

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<TouchingPair> touching_;  // sorted by the pair's serials
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  bool stale_ = true;  // objects may have moved since the world last looked
  std::uint64_t nextSerial_ = 1;
};

}  // namespace physics_detail
}  // namespace eng
