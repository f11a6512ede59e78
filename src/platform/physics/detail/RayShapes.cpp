/*
 * Meets rays with spheres, boxes, capsules and faced hulls by direct calculation.
 * RayHitSimpleShape chooses by Bullet's shape type: spheres are solved in world space, while for
 * the others the ray is turned into the shape's frame and the normal turned back. Fractions run
 * from 0 at the start to 1 at the end, and a start inside a shape is no hit. The handled flag
 * separates a real miss from a shape left to the caller.
 */
#include "platform/physics/detail/RayShapes.h"

#include <cmath>

#include "platform/physics/detail/FacedHull.h"

namespace eng::physics_detail {

namespace {

// Intersects the spans in which the ray lies between each pair of opposite sides. With half size
// 1, o = (-3, 0, 0) and d = (4, 0, 0), x gives 0.5 to 1, so the hit is at 0.5 with normal (-1, 0,
// 0).
bool RayBox(const btBoxShape& box, const btVector3& o, const btVector3& d, ShapeRayHit& hit) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // Nearly parallel to this pair of sides: dividing would blow up, so the start alone decides.
    if (std::abs(d[i]) < btScalar(1e-12)) {
      if (o[i] < -half[i] || o[i] > half[i]) return false;
      continue;
    }
    btScalar t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    if (t1 < leave) leave = t1;
    if (enter > leave) return false;
  }
  // A negative enter means the box is behind or around the start; above 1 the ray ends short of
  // it.
  if (axis < 0 || enter < 0 || enter > 1) return false;
  hit.fraction = enter;
  hit.normal = btVector3(0, 0, 0);
  hit.normal[axis] = d[axis] > 0 ? -1 : 1;
  return true;
}

// The nearer crossing of |o + t d - c| = r, not counting a start inside.
bool RaySphere(const btVector3& c, btScalar r, const btVector3& o, const btVector3& d, btScalar& t) {
  const btVector3 m = o - c;
  const btScalar cc = m.dot(m) - r * r;
  if (cc < 0) return false;
  const btScalar a = d.dot(d), b = m.dot(d);
  const btScalar disc = b * b - a * cc;
  // A positive b means the ray moves away from the centre. For r = 1, m = (-3, 0, 0) and d = (4,
  // 0, 0), cc is 8, b is -12 and disc is 16, so t = (12 - 4) / 16 = 0.5.
  if (disc < 0 || b > 0) return false;
  t = (-b - std::sqrt(disc)) / a;
  return t >= 0 && t <= 1;
}

bool RayCapsule(const btCapsuleShape& capsule, const btVector3& o, const btVector3& d, ShapeRayHit& hit) {
  const int up = capsule.getUpAxis();
  const btScalar r = capsule.getRadius(), h = capsule.getHalfHeight();
  const int i = (up + 1) % 3, j = (up + 2) % 3;
  // Starting inside: nearer than r to the core segment.
  const btScalar along = std::max(-h, std::min(h, o[up]));
  btVector3 core(0, 0, 0);
  core[up] = along;
  if ((o - core).length2() < r * r) return false;

  bool found = false;
  // Beyond any valid fraction, so the first accepted crossing replaces it.
  btScalar best = 2;
  // The side: a cylinder about the up axis, where the crossing lies between the ends.
  const btScalar a = d[i] * d[i] + d[j] * d[j];
  // A ray along the up axis cannot cross the side and is left to the round ends.
  if (a > btScalar(1e-12)) {
    const btScalar b = o[i] * d[i] + o[j] * d[j];
    const btScalar cc = o[i] * o[i] + o[j] * o[j] - r * r;
    const btScalar disc = b * b - a * cc;
    if (disc >= 0) {
      const btScalar t = (-b - std::sqrt(disc)) / a;
      const btScalar y = o[up] + t * d[up];
      if (t >= 0 && t <= 1 && y >= -h && y <= h) {
        best = t;
        found = true;
        hit.normal = o + d * t;
        hit.normal[up] = 0;
      }
    }
  }
  // The round ends.
  for (btScalar end : {-h, h}) {
    btVector3 c(0, 0, 0);
    c[up] = end;
    btScalar t;
    // The part of each ball hidden within the cylinder is met later than the outer surface, so the
    // smallest fraction is the true entry.
    if (RaySphere(c, r, o, d, t) && t < best) {
      best = t;
      found = true;
      hit.normal = o + d * t - c;
    }
  }
  if (!found) return false;
  hit.fraction = best;
  hit.normal.normalize();
  return true;
}

}  // namespace

bool RayHitSimpleShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                       const btVector3& to, ShapeRayHit& hit, bool& handled) {
  handled = true;
  const int type = shape.getShapeType();
  if (type == SPHERE_SHAPE_PROXYTYPE) {
    const auto& sphere = static_cast<const btSphereShape&>(shape);
    btScalar t;
    if (!RaySphere(pose.getOrigin(), sphere.getRadius(), from, to - from, t)) return false;
    hit.fraction = t;
    hit.normal = (from + (to - from) * t - pose.getOrigin()).normalized();
    return true;
  }
  // Plain hulls share this Bullet type, so the marker must match before the cast.
  const FacedHull* hull = type == CONVEX_HULL_SHAPE_PROXYTYPE && shape.getUserIndex2() == FacedHull::kMarker
                              ? static_cast<const FacedHull*>(&shape)
                              : nullptr;
  if (type != BOX_SHAPE_PROXYTYPE && type != CAPSULE_SHAPE_PROXYTYPE && !(hull && hull->HasFaces())) {
    handled = false;
    return false;
  }
  // Into the shape's own frame; fractions do not change under a rigid move.
  const btMatrix3x3 toLocal = pose.getBasis().transpose();
  // The basis is a rotation, so its transpose undoes it.
  const btVector3 o = toLocal * (from - pose.getOrigin());
  const btVector3 d = toLocal * (to - from);
  bool met = false;
  if (hull)
    met = hull->RayHit(o, d, hit.fraction, hit.normal);
  else if (type == BOX_SHAPE_PROXYTYPE)
    met = RayBox(static_cast<const btBoxShape&>(shape), o, d, hit);
  else
    met = RayCapsule(static_cast<const btCapsuleShape&>(shape), o, d, hit);
  if (met) hit.normal = pose.getBasis() * hit.normal;
  return met;
}

}  // namespace eng::physics_detail
