#include "platform/physics/detail/WorldCore.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng::physics_detail {

namespace {

constexpr btScalar kFriction = btScalar(0.6);
// Rolling and turning on the spot meet a little resistance too (Bullet
// multiplies both sides' figures: 4 cm of lever between two bodies), so a
// round body on a gentle slope or on another one comes to rest instead of
// rolling and rocking on for ever.
constexpr btScalar kRollingFriction = btScalar(0.2);

// Body-local poses are recomputed from transforms every step; rounding alone
// must not make the compound shape rebuild its bounds each time.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-6f))); }
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-7f; }

glm::vec3 ShapeCentre(const Collider& c) { return c.transform().TransformPoint(c.center()); }

// A dynamic body slower than this (metres, radians per second) for half a
// second goes to rest and costs nothing until something wakes it. A cut
// piece that slow (a few pixels a second, and slowing under its drag) is
// seen to lie still; one that rocks or creeps on would cost every step.
constexpr btScalar kRestSpeed = btScalar(0.1);
constexpr btScalar kRestSpin = btScalar(0.2);
constexpr btScalar kRestTime = btScalar(0.5);

struct WakeBodies final : btBroadphaseAabbCallback {
  const btCollisionObject* self = nullptr;
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (o != self && o->getUserIndex() == kBodyObject && o->getActivationState() == ISLAND_SLEEPING) o->activate(true);
    return true;
  }
};

}  // namespace

void WorldCore::MayRest(btRigidBody& body) {
  body.setSleepingThresholds(kRestSpeed, kRestSpin);
  body.forceActivationState(ACTIVE_TAG);
  body.setDeactivationTime(0);
}

void WorldCore::Wake(Rigidbody& b) {
  if (!b.body_) return;
  b.body_->activate(true);
  b.kinematicStillTime_ = 0.0f;
}

void WorldCore::RestStillKinematics(float step) {
  // A kinematic body is moved by the game: awake while it moves, waking what
  // it touches. Bullet never lets one rest, and one awake beside a heap (an
  // uncut food on the board) wakes every body touching it each step, so none
  // of them ever rests. One that has stood still as long as a loose body must
  // rests here; moving it wakes it again (SyncBodyPose, Teleport).
  for (Rigidbody* b : bodies_) {
    if (!b->isKinematic_ || b->body_->getActivationState() == ISLAND_SLEEPING) continue;
    b->kinematicStillTime_ += step;
    if (b->kinematicStillTime_ > kRestTime) b->body_->setActivationState(ISLAND_SLEEPING);
  }
}

void WorldCore::WakeAround(const btCollisionObject& object) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  WakeBodies wake;
  wake.self = &object;
  broadphase_.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, wake);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
    return false;
  const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
  const Rigidbody* b0 = WorldCore::BodyOf(o0);
  const Rigidbody* b1 = WorldCore::BodyOf(o1);
  if (!b0 && !b1) return false;
  if (b0 == b1) return false;
  // Solid shapes of which neither is a loose (dynamic) body neither push nor
  // notice each other (a still food on the board): no contacts to compute.
  // A trigger notices anything.
  const bool trigger = p0->m_collisionFilterGroup == kTriggerGroup || p1->m_collisionFilterGroup == kTriggerGroup;
  const auto loose = [](const btCollisionObject* o, const Rigidbody* b) {
    return b && o->getUserIndex() == kBodyObject && !o->isStaticOrKinematicObject();
  };
  return trigger || loose(o0, b0) || loose(o1, b1);
}

WorldCore::WorldCore(PhysicsWorld& owner)
    : owner_(owner),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
  world_.setGravity(ToBt(gravity_));
  world_.getPairCache()->setOverlapFilterCallback(&filter_);
  // Static shapes get their bounds updated when they move, not every step.
  world_.setForceUpdateAllAabbs(false);
  // Bullet keeps the rest time in one global; every world of the game uses the same.
  gDeactivationTime = kRestTime;
}

WorldCore::~WorldCore() {
  // Components outlive a world only when the engine is torn down out of order;
  // leave them standing without one.
  for (Collider* c : std::vector<Collider*>(colliders_)) Remove(*c);
  for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) Remove(*b);
}

Collider* WorldCore::Resolve(const btCollisionObject* o, int childIndex) {
  if (!o) return nullptr;
  switch (o->getUserIndex()) {
    case kColliderObject:
      return static_cast<Collider*>(o->getUserPointer());
    case kBodyObject: {
      const auto* b = static_cast<const Rigidbody*>(o->getUserPointer());
      if (childIndex >= 0 && childIndex < static_cast<int>(b->children_.size()))
        return b->children_[static_cast<std::size_t>(childIndex)];
      return b->children_.size() == 1 ? b->children_.front() : nullptr;
    }
    default:
      return nullptr;
  }
}

Rigidbody* WorldCore::BodyOf(const btCollisionObject* o) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderObject) return static_cast<const Collider*>(o->getUserPointer())->body_;
  return nullptr;
}

// Membership.

void WorldCore::Add(Collider& c) {
  if (c.world_) return;
  c.world_ = &owner_;
  if (c.serial_ == 0) c.serial_ = nextSerial_++;
  colliders_.push_back(&c);
  stale_ = true;  // placed at the next step or query
}

void WorldCore::Remove(Collider& c) {
  if (c.world_ != &owner_) return;
  Detach(c);
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                 [&](const TouchingPair& p) { return p.a == &c || p.b == &c; }),
                  touching_.end());
  c.world_ = nullptr;
}

void WorldCore::Add(Rigidbody& b) {
  if (b.world_) return;
  b.world_ = &owner_;
  b.compound_ = std::make_unique<btCompoundShape>(true, 0);
  btRigidBody::btRigidBodyConstructionInfo info(b.isKinematic_ ? 0.0f : b.mass_, nullptr, b.compound_.get());
  info.m_friction = kFriction;
  info.m_rollingFriction = kRollingFriction;
  info.m_spinningFriction = kRollingFriction;
  b.body_ = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *b.body_;
  body.setUserIndex(kBodyObject);
  body.setUserPointer(&b);
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (b.isKinematic_) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  const Transform& t = b.transform();
  b.syncedPosition_ = t.position();
  b.syncedRotation_ = t.rotation();
  const btTransform pose = ToBt(b.syncedPosition_, b.syncedRotation_);
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  b.ApplySettings();
  if (!b.isKinematic_) {
    body.setLinearVelocity(ToBt(b.velocity_));
    body.setAngularVelocity(ToBt(b.angularVelocity_));
  }
  world_.addRigidBody(&body, kSolidGroup, kAllGroups);
  MayRest(body);
  bodies_.push_back(&b);
  stale_ = true;  // colliders below it join it at the next step or query
}

void WorldCore::Remove(Rigidbody& b) {
  if (b.world_ != &owner_) return;
  b.velocity_ = ToGlm(b.body_->getLinearVelocity());
  b.angularVelocity_ = ToGlm(b.body_->getAngularVelocity());
  // Its colliders are placed again, on their own or with another body, at the next step.
  for (Collider* c : colliders_)
    if (c->body_ == &b) Detach(*c);
  WakeAround(*b.body_);
  world_.removeRigidBody(b.body_.get());
  b.body_.reset();
  b.compound_.reset();
  b.children_.clear();
  b.world_ = nullptr;
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
  stale_ = true;
}

void WorldCore::Reconfigure(Rigidbody& b) {
  if (b.world_ != &owner_) return;
  btRigidBody& body = *b.body_;
  world_.removeRigidBody(&body);
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // A body switched either way starts still; the game sets speeds afterwards.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.clearForces();
  b.ApplySettings();
  world_.addRigidBody(&body, kSolidGroup, kAllGroups);
  MayRest(body);
  Teleport(b);
  stale_ = true;
}

void WorldCore::Teleport(Rigidbody& b) {
  if (!b.body_) return;
  const Transform& t = b.transform();
  b.syncedPosition_ = t.position();
  b.syncedRotation_ = t.rotation();
  const btTransform pose = ToBt(b.syncedPosition_, b.syncedRotation_);
  if (b.isKinematic_ && b.body_->getActivationState() == ISLAND_SLEEPING) WakeAround(*b.body_);
  b.body_->setWorldTransform(pose);
  b.body_->setInterpolationWorldTransform(pose);
  Wake(b);
  world_.updateSingleAabb(b.body_.get());
  stale_ = true;  // its colliders and triggers follow at the next sync
}

void WorldCore::SetGravity(const glm::vec3& g) {
  gravity_ = g;
  world_.setGravity(ToBt(g));
  for (Rigidbody* b : bodies_) b->ApplySettings();
}

// Placing colliders.

Rigidbody* WorldCore::FindBody(const Collider& c) const {
  for (const GameObject* o = &c.gameObject(); o; o = o->parent())
    if (Rigidbody* b = o->GetComponent<Rigidbody>(); b && b->world_ == &owner_) return b;
  return nullptr;
}

void WorldCore::Place(Collider& c) {
  Rigidbody* body = FindBody(c);
  const bool inCompound = body && !c.isTrigger_;
  const glm::vec3 scale = glm::abs(c.transform().lossyScale());
  const bool placed = c.object_ || c.childIndex_ >= 0;
  const bool reshape = !c.shape_ || c.shapeDirty_ || scale != c.builtScale_ || inCompound != c.builtOnBody_;
  if (placed && !reshape && body == c.body_ && inCompound == (c.childIndex_ >= 0)) {
    UpdatePose(c);
    return;
  }
  Detach(c);
  if (reshape) {
    c.shape_.reset();
    c.shape_ = c.BuildShape(scale, inCompound);
    c.builtScale_ = scale;
    c.builtOnBody_ = inCompound;
    c.shapeDirty_ = false;
  }
  if (c.shape_) Attach(c, body, inCompound);
}

void WorldCore::Attach(Collider& c, Rigidbody* body, bool inCompound) {
  c.body_ = body;
  c.shape_->setUserPointer(&c);
  if (inCompound) {
    const glm::quat inverse = glm::inverse(body->syncedRotation_);
    c.placedPosition_ = inverse * (ShapeCentre(c) - body->syncedPosition_);
    c.placedRotation_ = inverse * c.transform().rotation();
    body->compound_->addChildShape(ToBt(c.placedPosition_, c.placedRotation_), c.shape_.get());
    c.childIndex_ = static_cast<int>(body->children_.size());
    body->children_.push_back(&c);
    BodyShapeChanged(*body);
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape_.get());
  object->setUserIndex(kColliderObject);
  object->setUserPointer(&c);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->setFriction(kFriction);
  object->setRollingFriction(kRollingFriction);
  object->setSpinningFriction(kRollingFriction);
  c.placedPosition_ = ShapeCentre(c);
  c.placedRotation_ = c.transform().rotation();
  object->setWorldTransform(ToBt(c.placedPosition_, c.placedRotation_));
  world_.addCollisionObject(object.get(), c.isTrigger_ ? kTriggerGroup : kSolidGroup, kAllGroups);
  // A trigger riding on a body is checked every step; a static shape only
  // against what moves.
  object->forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  c.object_ = std::move(object);
}

void WorldCore::Detach(Collider& c) {
  if (c.object_) {
    if (!c.isTrigger_) WakeAround(*c.object_);
    world_.removeCollisionObject(c.object_.get());
    c.object_.reset();
  } else if (c.body_ && c.childIndex_ >= 0) {
    Rigidbody& b = *c.body_;
    const auto i = static_cast<std::size_t>(c.childIndex_);
    // Bullet moves the last child into the freed slot; mirror that.
    b.compound_->removeChildShapeByIndex(c.childIndex_);
    b.children_[i] = b.children_.back();
    b.children_.pop_back();
    if (i < b.children_.size()) b.children_[i]->childIndex_ = static_cast<int>(i);
    BodyShapeChanged(b);
  }
  c.body_ = nullptr;
  c.childIndex_ = -1;
}

void WorldCore::UpdatePose(Collider& c) {
  if (c.object_) {
    const glm::vec3 p = ShapeCentre(c);
    const glm::quat q = c.transform().rotation();
    if (p == c.placedPosition_ && q == c.placedRotation_) return;
    c.placedPosition_ = p;
    c.placedRotation_ = q;
    if (!c.body_) WakeAround(*c.object_);  // what rested on it, where it was
    c.object_->setWorldTransform(ToBt(p, q));
    world_.updateSingleAabb(c.object_.get());
    if (!c.body_) {
      WakeAround(*c.object_);  // and what it reaches now
      // A moved shape is checked against resting bodies from now on too.
      if (c.object_->getActivationState() == ISLAND_SLEEPING) c.object_->forceActivationState(ACTIVE_TAG);
    }
    return;
  }
  Rigidbody& b = *c.body_;
  const glm::quat inverse = glm::inverse(b.syncedRotation_);
  const glm::vec3 p = inverse * (ShapeCentre(c) - b.syncedPosition_);
  const glm::quat q = inverse * c.transform().rotation();
  if (Near(p, c.placedPosition_) && Near(q, c.placedRotation_)) return;
  c.placedPosition_ = p;
  c.placedRotation_ = q;
  b.compound_->updateChildTransform(c.childIndex_, ToBt(p, q), false);
  b.childPosesMoved_ = true;
}

void WorldCore::BodyShapeChanged(Rigidbody& b) {
  Wake(b);
  b.compound_->recalculateLocalAabb();
  ChooseBodyShape(b);
  b.ApplySettings();  // the inertia follows the shape
  // Contact points name compound children by index, which just changed.
  if (b.body_->getBroadphaseHandle())
    world_.getPairCache()->cleanProxyFromPairs(b.body_->getBroadphaseHandle(), &dispatcher_);
}

bool WorldCore::ChooseBodyShape(Rigidbody& b) {
  // A body of one convex hull placed at its origin (a food, a cut piece) is
  // that hull itself: Bullet then meets two such bodies hull to hull, without
  // walking a compound's tree around each. Boxes, spheres and capsules keep
  // their compound: their pushes were tuned with it (a thin box slice under
  // the knife's push sinks a few millimetres deeper without).
  btCollisionShape* shape = b.compound_.get();
  if (b.children_.size() == 1) {
    const Collider& only = *b.children_.front();
    const bool hull = only.shape_->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE;
    if (hull && Near(only.placedPosition_, glm::vec3(0.0f)) && Near(only.placedRotation_, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
      shape = only.shape_.get();
  }
  if (b.body_->getCollisionShape() == shape) return false;
  b.body_->setCollisionShape(shape);
  return true;
}

void WorldCore::SyncBodyPose(Rigidbody& b) {
  const Transform& t = b.transform();
  const glm::vec3 p = t.position();
  const glm::quat q = t.rotation();
  if (p != b.syncedPosition_ || q != b.syncedRotation_) {
    b.syncedPosition_ = p;
    b.syncedRotation_ = q;
    const btTransform pose = ToBt(p, q);
    b.body_->setWorldTransform(pose);
    // A kinematic body keeps where it was, so Bullet derives its speed from
    // the move; a dynamic one was put there and keeps its speed.
    if (!b.isKinematic_) b.body_->setInterpolationWorldTransform(pose);
    // What rested on a resting kinematic body, where it stood, must fall.
    if (b.isKinematic_ && b.body_->getActivationState() == ISLAND_SLEEPING) WakeAround(*b.body_);
    Wake(b);
  }
  b.stepStartVelocity_ = ToGlm(b.body_->getLinearVelocity());
}

void WorldCore::SyncIn() {
  for (Rigidbody* b : bodies_) SyncBodyPose(*b);
  for (Collider* c : colliders_) Place(*c);
  for (Rigidbody* b : bodies_) {
    if (!b->childPosesMoved_) continue;
    b->compound_->recalculateLocalAabb();
    b->childPosesMoved_ = false;
    // A lone collider moved off the body's origin, or back onto it.
    if (ChooseBodyShape(*b)) BodyShapeChanged(*b);
  }
}

void WorldCore::EnsureSynced() {
  if (!stale_) return;
  SyncIn();
  world_.updateAabbs();  // bodies' bounds, for the ray casts
  stale_ = false;
}

void WorldCore::SyncOut() {
  for (Rigidbody* b : bodies_) {
    if (b->isKinematic_ || !b->body_->isActive()) continue;  // a resting body has not moved
    const btTransform& pose = b->body_->getWorldTransform();
    Transform& t = b->transform();
    t.SetPosition(ToGlm(pose.getOrigin()));
    t.SetRotation(ToGlm(pose.getRotation()));
    // What the transform reads back, so rounding is not taken for a teleport.
    b->syncedPosition_ = t.position();
    b->syncedRotation_ = t.rotation();
  }
  // Triggers riding on bodies follow them at once.
  for (Collider* c : colliders_)
    if (c->object_ && c->body_ && !c->body_->isKinematic_) UpdatePose(*c);
}

void WorldCore::Simulate(float step) {
  SyncIn();
  RestStillKinematics(step);
  world_.stepSimulation(step, 0, step);  // exactly one step of that length
  SyncOut();
  stale_ = false;
  UpdateContacts();
}

}  // namespace eng::physics_detail
