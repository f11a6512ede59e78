#pragma once
// A convex hull shape that also knows the planes of its faces, for exact ray
// tests: Bullet meets a ray and a hull of points alone by an iterative convex
// cast, some tens of thousands of instructions a ray. The faces play no part
// in collisions (Bullet would then clip faces against each other, which costs
// far more than its distance search). For the physics sources only.
#include <vector>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

namespace eng::physics_detail {

class FacedHull final : public btConvexHullShape {
 public:
  // Tells a faced hull from a plain one by the shape's second user index.
  static constexpr int kMarker = 0x46616365;

  FacedHull() { setUserIndex2(kMarker); }
  // Whether rays can meet its faces. The faces are found at the first ray
  // (many hulls never meet one), from the points and margin as they are
  // then; a flat or broken set of points has none, and rays go to Bullet.
  bool HasFaces() const {
    if (!facesFound_) FindFaces();
    return !faces_.empty();
  }
  // Where the ray from o along d (shape-local; d the whole way) first enters
  // the hull's faces; false for a miss or a start inside.
  bool RayHit(const btVector3& o, const btVector3& d, btScalar& fraction, btVector3& normal) const;

 private:
  struct Face {
    btVector3 normal;  // outwards, unit length
    btScalar offset;   // normal · x <= offset inside
  };
  void FindFaces() const;
  mutable bool facesFound_ = false;
  mutable std::vector<Face> faces_;
};

}  // namespace eng::physics_detail
