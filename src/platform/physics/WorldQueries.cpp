// Ray casts against the world's colliders.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WorldCore.h"

namespace eng::physics_detail {

namespace {

bool OnLayers(const Collider& c, unsigned layerMask) { return (Layers::Mask(c.gameObject().layer()) & layerMask) != 0; }

int ChildIndexOf(const btCollisionWorld::LocalRayResult& r) {
  // Bullet names the child of a compound shape by its index in m_triangleIndex.
  return r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
}

btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
  return normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
}

// Leaves out whole objects early where it can: shapes on their own by layer.
// Compound children are checked one by one when they are hit.
bool MayHit(const btBroadphaseProxy* proxy, unsigned layerMask) {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (o->getUserIndex() != kColliderObject) return true;
  return OnLayers(*static_cast<const Collider*>(o->getUserPointer()), layerMask);
}

// Bullet's default cast against convex shapes stops a little short; the GJK
// cast meets the surface.
constexpr unsigned kExactConvexRays = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

struct NearestHit final : btCollisionWorld::RayResultCallback {
  explicit NearestHit(unsigned mask) : layerMask(mask) { m_flags |= kExactConvexRays; }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return RayResultCallback::needsCollision(proxy) && MayHit(proxy, layerMask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = WorldCore::Resolve(r.m_collisionObject, ChildIndexOf(r));
    if (!c || !OnLayers(*c, layerMask) || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    normal = WorldNormal(r, normalInWorldSpace);
    return r.m_hitFraction;
  }
  unsigned layerMask;
  Collider* collider = nullptr;
  btVector3 normal{0, 0, 0};
};

struct AllHits final : btCollisionWorld::RayResultCallback {
  struct Found {
    Collider* collider;
    btScalar fraction;
    btVector3 normal;
  };
  explicit AllHits(unsigned mask) : layerMask(mask) { m_flags |= kExactConvexRays; }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return RayResultCallback::needsCollision(proxy) && MayHit(proxy, layerMask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = WorldCore::Resolve(r.m_collisionObject, ChildIndexOf(r));
    if (c && OnLayers(*c, layerMask)) {
      m_collisionObject = r.m_collisionObject;
      found.push_back({c, r.m_hitFraction, WorldNormal(r, normalInWorldSpace)});
    }
    return m_closestHitFraction;  // keep going: every hit counts
  }
  unsigned layerMask;
  std::vector<Found> found;
};

RaycastHit MakeHit(const Ray& ray, const glm::vec3& direction, Collider& c, float distance, const btVector3& normal) {
  RaycastHit hit;
  hit.collider = c.SelfRef<Collider>();
  hit.distance = distance;
  hit.point = ray.origin + direction * distance;
  const glm::vec3 n = ToGlm(normal);
  const float len = glm::length(n);
  hit.normal = len > 0.0f ? n / len : glm::vec3(0.0f);
  return hit;
}

}  // namespace

bool WorldCore::HitsTriggers(QueryTriggerInteraction q) const {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && hitTriggers);
}

bool WorldCore::RayLength(const Ray& ray, float maxDistance, float& length) const {
  if (!(maxDistance > 0.0f)) return false;
  // Bullet needs an end point, and its hit fractions are only as fine as the
  // ray is short: end just past the farthest corner of everything in the world.
  btVector3 lo, hi;
  broadphase_.getBroadphaseAabb(lo, hi);
  float farthest = 0.0f;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
    farthest = std::max(farthest, glm::length(corner - ray.origin));
  }
  length = std::min(maxDistance, farthest + 1.0f);
  return std::isfinite(length);
}

bool WorldCore::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask,
                        QueryTriggerInteraction q) {
  hit = RaycastHit{};
  const float dirLength = glm::length(ray.direction);
  if (!(dirLength > 0.0f) || colliders_.empty()) return false;
  EnsureSynced();
  float length = 0.0f;
  if (!RayLength(ray, maxDistance, length)) return false;
  const glm::vec3 direction = ray.direction / dirLength;
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);
  NearestHit nearest(layerMask);
  nearest.m_collisionFilterMask = HitsTriggers(q) ? kAllGroups : (kAllGroups & ~kTriggerGroup);
  world_.rayTest(from, to, nearest);
  if (!nearest.collider) return false;
  hit = MakeHit(ray, direction, *nearest.collider, nearest.m_closestHitFraction * length, nearest.normal);
  return true;
}

std::vector<RaycastHit> WorldCore::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask,
                                              QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  const float dirLength = glm::length(ray.direction);
  if (!(dirLength > 0.0f) || colliders_.empty()) return hits;
  EnsureSynced();
  float length = 0.0f;
  if (!RayLength(ray, maxDistance, length)) return hits;
  const glm::vec3 direction = ray.direction / dirLength;
  AllHits all(layerMask);
  all.m_collisionFilterMask = HitsTriggers(q) ? kAllGroups : (kAllGroups & ~kTriggerGroup);
  world_.rayTest(ToBt(ray.origin), ToBt(ray.origin + direction * length), all);
  std::stable_sort(all.found.begin(), all.found.end(),
                   [](const AllHits::Found& x, const AllHits::Found& y) { return x.fraction < y.fraction; });
  hits.reserve(all.found.size());
  for (const AllHits::Found& f : all.found) hits.push_back(MakeHit(ray, direction, *f.collider, f.fraction * length, f.normal));
  return hits;
}

}  // namespace eng::physics_detail
