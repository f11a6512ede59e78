#include "platform/physics/MeshCollider.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/detail/FacedHull.h"

namespace eng {

using namespace physics_detail;

namespace {

// The largest margin of a convex hull, and its share of the hull's thinnest half size.
constexpr float kHullMargin = 0.02f;
constexpr float kHullMarginShare = 0.2f;

// A concave mesh shape that owns the triangles it reads.
struct TriangleStore {
  std::unique_ptr<btTriangleMesh> mesh;
};
class OwnedTriangleMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
 public:
  explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> triangles)
      : TriangleStore{std::move(triangles)}, btBvhTriangleMeshShape(TriangleStore::mesh.get(), true) {}
};

}  // namespace

void MeshCollider::SetConvex(bool convex) {
  if (convex == convex_) return;
  convex_ = convex;
  MarkShapeDirty();
}

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> triangles) {
  const std::size_t count = vertices.size();
  std::vector<std::uint32_t> kept;
  kept.reserve(triangles.size());
  bool dropped = triangles.size() % 3 != 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a >= count || b >= count || c >= count) {
      dropped = true;
      continue;
    }
    kept.insert(kept.end(), {a, b, c});
  }
  if (dropped) Log::Warning("MeshCollider " + name() + ": triangles with bad corner indices were left out");
  vertices_ = std::move(vertices);
  triangles_ = std::move(kept);
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec3& scale, bool onBody) {
  // A convex shape is the hull of the points alone: triangles are optional.
  if (vertices_.empty() || (!convex_ && triangles_.empty())) return nullptr;
  if (convex_ || onBody) {
    if (!convex_ && !warnedHull_) {
      warnedHull_ = true;
      Log::Warning("MeshCollider " + name() + ": a concave mesh on a moving body collides as its convex hull");
    }
    glm::vec3 lo(vertices_.front() * scale), hi = lo;
    for (const glm::vec3& v : vertices_) {
      lo = glm::min(lo, v * scale);
      hi = glm::max(hi, v * scale);
    }
    // Bullet keeps shapes a margin apart and finds that gap cheaply; shapes
    // that touch closer (a thin margin) make it search their overlap every
    // step. So the points are drawn in towards the middle of their box by a
    // margin that Bullet adds back outside: the shape stays where it is drawn
    // (exactly at the sides of its box), its corners rounded.
    const glm::vec3 half = (hi - lo) * 0.5f;
    const float margin = std::min(kHullMargin, kHullMarginShare * std::min({half.x, half.y, half.z}));
    const glm::vec3 middle = (lo + hi) * 0.5f;
    const glm::vec3 shrink = glm::max(half - margin, glm::vec3(0.0f)) / glm::max(half, glm::vec3(1e-9f));
    auto hull = std::make_unique<FacedHull>();
    for (const glm::vec3& v : vertices_) hull->addPoint(ToBt(middle + (v * scale - middle) * shrink), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    hull->setMargin(margin);
    // No face data for clipping: two hulls meet by Bullet's distance search
    // alone, which keeps a few contact points of its own and costs far less.
    return hull;
  }
  auto triangles = std::make_unique<btTriangleMesh>();
  for (std::size_t i = 0; i < triangles_.size(); i += 3) {
    triangles->addTriangle(ToBt(vertices_[triangles_[i]] * scale),
                           ToBt(vertices_[triangles_[i + 1]] * scale),
                           ToBt(vertices_[triangles_[i + 2]] * scale));
  }
  return std::make_unique<OwnedTriangleMeshShape>(std::move(triangles));
}

}  // namespace eng
