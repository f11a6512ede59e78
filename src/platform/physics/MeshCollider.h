#pragma once
// A shape from a triangle mesh in the object's local units. A convex mesh
// collider uses the hull of the points and may move with a body (the cut-food
// pieces); a concave one is exact but only for shapes that do not move with a
// body: on a body it falls back to its hull, with a warning line.
#include <cstdint>
#include <vector>

#include "platform/geometry/MeshData.h"
#include "platform/physics/Collider.h"

namespace eng {

class MeshCollider final : public Collider {
 public:
  MeshCollider() = default;

  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  // Vertices and triangle corner indices (three per triangle). Indices out of
  // range drop their triangle with a warning line. A convex collider needs
  // only the points: its triangles may be empty.
  void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> triangles);
  // The positions and indices of a mesh (its normals, uvs and colours play no part).
  void SetMesh(const MeshData& mesh) { SetMesh(mesh.positions, mesh.indices); }
  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& triangles() const { return triangles_; }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool onBody) override;

 private:
  bool convex_ = false;
  std::vector<glm::vec3> vertices_;
  std::vector<std::uint32_t> triangles_;
  bool warnedHull_ = false;
};

}  // namespace eng
