#pragma once
// A triangle mesh as plain arrays: what the shape builders make, what the
// renderer draws, what the mesh collider and the slicer take, and what
// volumes are measured on.
//
// Winding: a triangle (a, b, c) faces the side that cross(b - a, c - a)
// points to, so a closed mesh built that way faces outwards and has a
// positive volume.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;      // one per vertex, or empty
  std::vector<glm::vec2> uvs;          // one per vertex, or empty (v = 0 at the bottom)
  std::vector<glm::vec4> colors;       // one per vertex, or empty
  std::vector<std::uint32_t> indices;  // three vertex indices per triangle

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }

  // Every index in range, three per triangle, and each per-vertex array
  // either empty or one entry per position.
  bool IsValid() const {
    const std::size_t n = positions.size();
    if (indices.size() % 3 != 0) return false;
    for (const std::uint32_t i : indices)
      if (i >= n) return false;
    const auto fits = [n](std::size_t size) { return size == 0 || size == n; };
    return fits(normals.size()) && fits(uvs.size()) && fits(colors.size());
  }
};

}  // namespace eng
