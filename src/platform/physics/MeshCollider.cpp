#include "platform/physics/MeshCollider.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/BulletConvert.h"

namespace eng {

using namespace physics_detail;

namespace {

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
    auto hull = std::make_unique<btConvexHullShape>();
    glm::vec3 lo(vertices_.front() * scale), hi = lo;
    for (const glm::vec3& v : vertices_) {
      const glm::vec3 p = v * scale;
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
      hull->addPoint(ToBt(p), false);
    }
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    // A hull's margin lies outside its points, so it is kept thin: the piece
    // should rest and be hit where it is drawn.
    const glm::vec3 half = (hi - lo) * 0.5f;
    hull->setMargin(std::min(0.005f, 0.01f * std::min({half.x, half.y, half.z})));
    hull->initializePolyhedralFeatures();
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
