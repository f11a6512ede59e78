/*
 * Turns a hull's points into outward face planes and meets rays with them. FindFaces fills the
 * face list once, on the first HasFaces call, and leaves it empty when the points enclose no
 * solid; RayHit then narrows the ray's span plane by plane.
 */
#include "platform/physics/detail/FacedHull.h"

#include <LinearMath/btConvexHullComputer.h>

namespace eng::physics_detail {

void FacedHull::FindFaces() const {
  // Set before the early returns, so a set of points without usable faces is not tried again for
  // each ray.
  facesFound_ = true;
  faces_.clear();
  const int count = getNumPoints();
  if (count < 4) return;
  btConvexHullComputer hull;
  hull.compute(&getUnscaledPoints()->getX(), static_cast<int>(sizeof(btVector3)), count, 0, 0);
  if (hull.faces.size() < 4) return;
  btVector3 middle(0, 0, 0);
  // The average of the corners lies inside the hull, which later tells the outward side of each
  // face.
  for (int i = 0; i < hull.vertices.size(); ++i) middle += hull.vertices[i];
  middle /= static_cast<btScalar>(hull.vertices.size());
  const btScalar margin = getMargin();
  for (int f = 0; f < hull.faces.size(); ++f) {
    // Newell's normal of the face's corners, robust for faces of many corners.
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    const btConvexHullComputer::Edge* e = first;
    btVector3 normal(0, 0, 0), centre(0, 0, 0);
    int corners = 0;
    do {
      const btVector3& a = hull.vertices[e->getSourceVertex()];
      const btVector3& b = hull.vertices[e->getTargetVertex()];
      normal += btVector3((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                          (a.x() - b.x()) * (a.y() + b.y()));
      centre += a;
      ++corners;
      e = e->getNextEdgeOfFace();
    } while (e != first && corners < 1000);
    if (normal.length2() < btScalar(1e-20)) continue;  // a sliver: its neighbours bound the hull
    normal.normalize();
    centre /= static_cast<btScalar>(corners);
    if (normal.dot(centre - middle) < 0) normal = -normal;
    // Moves the plane out by the collision margin: a face at distance 1 with margin 0.04 gets
    // offset 1.04.
    faces_.push_back({normal, normal.dot(centre) + margin});
  }
  // Fewer than four planes cannot enclose a volume.
  if (faces_.size() < 4) faces_.clear();
}

bool FacedHull::RayHit(const btVector3& o, const btVector3& d, btScalar& fraction, btVector3& normal) const {
  if (!HasFaces()) return false;
  btScalar enter = 0, leave = 1;
  const Face* entered = nullptr;
  // For planes at x = -1 and x = 1, o = (-3, 0, 0) and d = (4, 0, 0), the first has gap -2 and
  // towards -4, so enter becomes 0.5; the second gives t = 1 and leave stays 1.
  for (const Face& face : faces_) {
    const btScalar towards = face.normal.dot(d);
    const btScalar gap = face.offset - face.normal.dot(o);  // >= 0: o inside this face's plane
    if (towards == 0) {
      if (gap < 0) return false;
      continue;
    }
    const btScalar t = gap / towards;
    if (towards < 0) {
      if (t > enter) {
        enter = t;
        entered = &face;
      }
    } else if (t < leave) {
      leave = t;
    }
    if (enter > leave) return false;
  }
  if (!entered) return false;  // it starts inside
  fraction = enter;
  normal = entered->normal;
  return true;
}

}  // namespace eng::physics_detail
