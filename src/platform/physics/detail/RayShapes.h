#pragma once
// Exact ray tests against the simple shapes, in place of Bullet's iterative
// convex casts (which stop a little short and cost far more). Each takes the
// ray from `from` to `to` in world space and, on a hit, gives the fraction of
// the way along it and the outward surface normal. A ray that starts inside
// a shape does not hit it. For the physics sources only.
#include <btBulletCollisionCommon.h>

namespace eng::physics_detail {

struct ShapeRayHit {
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
};

// Box, sphere and capsule shapes and faced hulls; false for a miss. `handled` is set false for
// shapes this does not know, which the caller hands to Bullet instead.
bool RayHitSimpleShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                       const btVector3& to, ShapeRayHit& hit, bool& handled);

}  // namespace eng::physics_detail
