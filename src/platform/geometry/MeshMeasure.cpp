/*
 * Volume and area are sums over triangles, kept as six times and twice the result and divided once
 * at the end. Triangles with an index out of range are skipped, whereas the bounds take in every
 * position, used by a triangle or not.
 */
#include "platform/geometry/MeshMeasure.h"

namespace eng {

double MeshVolume(const std::vector<glm::vec3>& positions, const std::vector<std::uint32_t>& indices) {
  const std::size_t n = positions.size();
  double six = 0.0;
  // Tetrahedra against the first vertex rather than the origin, so a mesh
  // far from the origin loses no precision.
  if (n == 0) return 0.0;
  const glm::dvec3 o(positions[0]);
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    if (indices[t] >= n || indices[t + 1] >= n || indices[t + 2] >= n) continue;
    const glm::dvec3 a = glm::dvec3(positions[indices[t]]) - o;
    const glm::dvec3 b = glm::dvec3(positions[indices[t + 1]]) - o;
    const glm::dvec3 c = glm::dvec3(positions[indices[t + 2]]) - o;
    // Six times the tetrahedron's signed volume: unit corners along x, y and z from o give 1,
    // hence 1/6.
    six += glm::dot(a, glm::cross(b, c));
  }
  return six / 6.0;
}

double MeshVolume(const MeshData& mesh) { return MeshVolume(mesh.positions, mesh.indices); }

double MeshArea(const MeshData& mesh) {
  const std::size_t n = mesh.positions.size();
  double twice = 0.0;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t i = mesh.indices[t], j = mesh.indices[t + 1], k = mesh.indices[t + 2];
    if (i >= n || j >= n || k >= n) continue;
    const glm::dvec3 a(mesh.positions[i]), b(mesh.positions[j]), c(mesh.positions[k]);
    // The cross product's length ignores winding; legs of 3 and 4 at a right angle give 12, an
    // area of 6.
    twice += glm::length(glm::cross(b - a, c - a));
  }
  return twice / 2.0;
}

Bounds MeshBounds(const MeshData& mesh) {
  if (mesh.positions.empty()) return {};
  // Starting from a real vertex keeps the origin out of the box.
  glm::vec3 lo = mesh.positions.front(), hi = mesh.positions.front();
  for (const glm::vec3& v : mesh.positions) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return Bounds::FromMinMax(lo, hi);
}

}  // namespace eng
