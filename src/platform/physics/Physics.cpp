/*
 * Forwards static ray casts to the physics world of the current engine, which is looked up anew on
 * each call. With no engine or no world, a cast reports a miss or an empty list instead of
 * failing.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

namespace {
PhysicsWorld* RunningWorld() {
  PhysicsWorld* world = Engine::HasCurrent() ? PhysicsWorld::Of(Engine::Current()) : nullptr;
  // Static, so the warning appears once per process, not once per engine or per cast.
  static bool warned = false;
  if (!world && !warned) {
    warned = true;
    Log::Warning("Physics: no physics world is running; ray casts miss");
  }
  return world;
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
  // Cleared before the lookup, so a caller's reused hit holds nothing from an earlier cast when no
  // world is running.
  hit = RaycastHit{};
  PhysicsWorld* world = RunningWorld();
  return world && world->Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, unsigned layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask,
                                            QueryTriggerInteraction triggers) {
  PhysicsWorld* world = RunningWorld();
  return world ? world->RaycastAll(ray, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

}  // namespace eng
