// Ray casts against the world's colliders: Bullet's broad phase finds the
// shapes whose bounds the ray crosses; the simple shapes are then met exactly,
// meshes and hulls through Bullet.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/RayShapes.h"
#include "platform/physics/detail/WorldCore.h"

namespace eng::physics_detail {

namespace {

bool OnLayers(const Collider& c, unsigned layerMask) { return (Layers::Mask(c.gameObject().layer()) & layerMask) != 0; }

// One shape that Bullet casts against (meshes, hulls), nearest point only.
struct OneShapeHit final : btCollisionWorld::RayResultCallback {
  explicit OneShapeHit(const btMatrix3x3& b) : basis(b) {
    // Bullet's default convex cast stops a little short; the GJK cast meets the surface.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Returning the fraction kept so far lets Bullet skip anything farther along the ray. At equal
    // fractions the earlier result stays.
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  // A reference, so the pose it comes from must outlive the cast; in Test it belongs to the
  // caller's argument, which lasts for the whole call.
  const btMatrix3x3& basis;
  btVector3 normal{0, 0, 0};
};

// Walks the colliders whose bounds the ray crosses and hands each hit to `found`.
template <class Found>
struct RayWalk final : btBroadphaseRayCallback {
  // Fills the fields Bullet's tree walk needs for its bounds tests. The two ends must differ, or
  // the direction cannot be normalised; RayLength assures this by yielding a positive length.
  RayWalk(const btVector3& f, const btVector3& t, unsigned layers, int groups, Found& out)
      : from(f), to(t), layerMask(layers), groupMask(groups), found(out) {
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component gets a huge inverse in place of a division by zero. A ray from the origin
      // to (0, 0, 10) has direction (0, 0, 1), inverse (huge, huge, 1) and m_lambda_max 10.
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }

  // Returns true even after a hit, because proxies do not come in order of distance and a later
  // one may be nearer.
  bool process(const btBroadphaseProxy* proxy) override {
    // Leaves out whole groups before looking at the object; this is where triggers drop out when
    // the query does not want them.
    if (!(proxy->m_collisionFilterGroup & groupMask)) return true;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // The user index tells what the user pointer means, so it must be read before the pointer is
    // cast.
    switch (object->getUserIndex()) {
      case kColliderObject: {
        Collider& c = *static_cast<Collider*>(object->getUserPointer());
        if (OnLayers(c, layerMask)) Test(c, *object, *object->getCollisionShape(), object->getWorldTransform());
        break;
      }
      case kBodyObject: {
        const btTransform& pose = object->getWorldTransform();
        if (!object->getCollisionShape()->isCompound()) {  // a body of one collider, its shape alone
          Collider& c = *WorldCore::Resolve(object, 0);
          if (OnLayers(c, layerMask)) Test(c, *object, *object->getCollisionShape(), pose);
          break;
        }
        const auto& compound = *static_cast<const btCompoundShape*>(object->getCollisionShape());
        // The broad phase saw only the bounds of the whole body, so each child is tested by
        // itself. The child index is also what Resolve looks the collider up by.
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
          Collider& c = *WorldCore::Resolve(object, i);
          // A child's transform is relative to the body: with no rotation, a body at (5, 0, 0) and
          // a child at (0, 1, 0) put the shape at (5, 1, 0).
          if (OnLayers(c, layerMask))
            Test(c, *object, *compound.getChildShape(i), pose * compound.getChildTransform(i));
        }
        break;
      }
      default:
        break;
    }
    return true;
  }

  // Reports at most one hit for the shape. Both paths measure the fraction along the same from-to
  // line, so exact hits and Bullet's can be compared with each other.
  void Test(Collider& c, btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose) {
    ShapeRayHit hit;
    bool handled = false;
    if (RayHitSimpleShape(shape, pose, from, to, hit, handled)) {
      found(c, hit);
      return;
    }
    // The exact test has already settled this as a miss; only shapes it does not handle go on to
    // Bullet.
    if (handled) return;
    OneShapeHit bullet(pose.getBasis());
    btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                    btTransform(btMatrix3x3::getIdentity(), to), &object, &shape, pose, bullet);
    if (bullet.hasHit()) found(c, ShapeRayHit{bullet.m_closestHitFraction, bullet.normal.normalized()});
  }

  btVector3 from, to;
  unsigned layerMask;
  int groupMask;
  Found& found;
};

// The direction must have unit length, or point and distance would disagree: from (1, 0, 0) along
// (0, 0, 1), a distance of 4 gives (1, 0, 4).
RaycastHit MakeHit(const Ray& ray, const glm::vec3& direction, Collider& c, float distance, const btVector3& normal) {
  RaycastHit hit;
  hit.collider = c.SelfRef<Collider>();
  hit.distance = distance;
  hit.point = ray.origin + direction * distance;
  hit.normal = ToGlm(normal);
  return hit;
}

}  // namespace

bool WorldCore::HitsTriggers(QueryTriggerInteraction q) const {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && hitTriggers);
}

bool WorldCore::RayLength(const Ray& ray, float maxDistance, float& length) const {
  // Written as a negation so that NaN is turned away along with zero and negative distances.
  if (!(maxDistance > 0.0f)) return false;
  // An end point is needed, and fractions are only as fine as the ray is
  // short: end just past the farthest corner of everything in the world.
  btVector3 lo, hi;
  broadphase_.getBroadphaseAabb(lo, hi);
  // Taking the larger reach on each axis bounds the distance to every corner. From the origin,
  // bounds of (-2, 0, 0) to (3, 4, 0) give (3, 4, 0), so farthest is 5 and an unlimited ray ends
  // at 6.
  const glm::vec3 toLo = glm::abs(ToGlm(lo) - ray.origin), toHi = glm::abs(ToGlm(hi) - ray.origin);
  const float farthest = glm::length(glm::max(toLo, toHi));
  length = std::min(maxDistance, farthest + 1.0f);
  return std::isfinite(length);
}

bool WorldCore::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask,
                        QueryTriggerInteraction q) {
  // Cleared before any early return, so a miss never leaves an older hit behind.
  hit = RaycastHit{};
  const float dirLength = glm::length(ray.direction);
  if (!(dirLength > 0.0f) || colliders_.empty()) return false;
  // Has to come before RayLength, which reads the broad phase's bounds, and before the walk, which
  // reads the objects' poses.
  EnsureSynced();
  float length = 0.0f;
  if (!RayLength(ray, maxDistance, length)) return false;
  // With a unit direction, a fraction times length is a distance in world units, however long the
  // caller's direction was.
  const glm::vec3 direction = ray.direction / dirLength;
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);

  Collider* nearest = nullptr;
  ShapeRayHit best;
  auto keep = [&](Collider& c, const ShapeRayHit& h) {
    // Of two hits at the same fraction, the first one met stays.
    if (!nearest || h.fraction < best.fraction) {
      nearest = &c;
      best = h;
    }
  };
  RayWalk<decltype(keep)> walk(from, to, layerMask, HitsTriggers(q) ? kAllGroups : (kAllGroups & ~kTriggerGroup), keep);
  broadphase_.rayTest(from, to, walk);
  if (!nearest) return false;
  // A fraction of 0.25 on a ray of length 20 becomes a distance of 5.
  hit = MakeHit(ray, direction, *nearest, best.fraction * length, best.normal);
  return true;
}

// Prepares the ray just as Raycast does, but keeps every hit and sorts afterwards. A body with
// several colliders can appear once for each of them.
std::vector<RaycastHit> WorldCore::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask,
                                              QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  const float dirLength = glm::length(ray.direction);
  if (!(dirLength > 0.0f) || colliders_.empty()) return hits;
  EnsureSynced();
  float length = 0.0f;
  if (!RayLength(ray, maxDistance, length)) return hits;
  const glm::vec3 direction = ray.direction / dirLength;
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);

  struct Found {
    Collider* collider;
    ShapeRayHit hit;
  };
  std::vector<Found> found;
  // Only the collider and the raw hit are gathered during the walk; full results are made after
  // sorting, when the order is settled.
  auto keep = [&](Collider& c, const ShapeRayHit& h) { found.push_back({&c, h}); };
  RayWalk<decltype(keep)> walk(from, to, layerMask, HitsTriggers(q) ? kAllGroups : (kAllGroups & ~kTriggerGroup), keep);
  broadphase_.rayTest(from, to, walk);
  // Nearest first; equal distances in the order the colliders were placed.
  std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
    return x.hit.fraction < y.hit.fraction ||
           (x.hit.fraction == y.hit.fraction && x.collider->serial_ < y.collider->serial_);
  });
  hits.reserve(found.size());
  for (const Found& f : found) hits.push_back(MakeHit(ray, direction, *f.collider, f.hit.fraction * length, f.hit.normal));
  return hits;
}

}  // namespace eng::physics_detail
