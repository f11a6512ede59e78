/*
 * Puts the engine's service interface in front of WorldCore, to which nearly every call passes
 * straight through. What is decided here is timing: the first BeginFrame takes in components
 * enabled before the service existed, and every BeginFrame marks the core stale, so that
 * transforms moved by game code are looked at again.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldCore.h"

namespace eng {

// Kept out of the header so that users of PhysicsWorld need not include WorldCore.
struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& owner) : core(owner) {}
  physics_detail::WorldCore core;
  bool adopted = false;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
// Has to stand below Impl's definition, since the unique_ptr needs the complete type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) { return engine.GetService<PhysicsWorld>(); }

glm::vec3 PhysicsWorld::gravity() const { return impl_->core.gravity(); }
void PhysicsWorld::SetGravity(const glm::vec3& gravity) { impl_->core.SetGravity(gravity); }
bool PhysicsWorld::queriesHitTriggers() const { return impl_->core.hitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { impl_->core.hitTriggers = hit; }

void PhysicsWorld::Simulate(float step) { impl_->core.Simulate(step); }
void PhysicsWorld::SyncTransforms() {
  // Marking comes first: the transforms may have moved after an earlier sync in the same frame,
  // and the core must not take that one as current.
  impl_->core.MarkStale();
  impl_->core.EnsureSynced();
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask,
                           QueryTriggerInteraction triggers) {
  return impl_->core.Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask,
                                                 QueryTriggerInteraction triggers) {
  return impl_->core.RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->core.colliderCount(); }
std::size_t PhysicsWorld::bodyCount() const { return impl_->core.bodyCount(); }
std::size_t PhysicsWorld::touchingPairCount() const { return impl_->core.touchingCount(); }

void PhysicsWorld::BeginFrame(Engine& engine) {
  // Runs once, at the first frame; later components join through their own OnEnable, as Collider
  // does.
  if (!impl_->adopted) {
    // Bodies and colliders made before the world was added join it now.
    impl_->adopted = true;
    engine.ForEachObject([&](GameObject& o) {
      for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        // The IsInWorld tests keep out components that joined by themselves between the service's
        // creation and this frame, which would otherwise be added twice. Disabled ones were
        // skipped above and join when enabled.
        if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && !body->IsInWorld()) Add(*body);
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->IsInWorld()) Add(*collider);
      }
    });
  }
  // A new frame: game code may have moved things since the last look.
  impl_->core.MarkStale();
}
void PhysicsWorld::PhysicsStep(Engine&, float step) { impl_->core.Simulate(step); }

void PhysicsWorld::Add(Collider& c) { impl_->core.Add(c); }
void PhysicsWorld::Remove(Collider& c) { impl_->core.Remove(c); }
void PhysicsWorld::Add(Rigidbody& b) { impl_->core.Add(b); }
void PhysicsWorld::Remove(Rigidbody& b) { impl_->core.Remove(b); }
void PhysicsWorld::Reconfigure(Rigidbody& b) { impl_->core.Reconfigure(b); }
void PhysicsWorld::Teleport(Rigidbody& b) { impl_->core.Teleport(b); }

}  // namespace eng
