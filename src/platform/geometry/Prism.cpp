/*
 * Builds a closed slab of indexed triangles from a flat outline, and makes star outlines that can
 * serve as its input. One pass over the outline sums its signed area and averages its corners; the
 * ring is then laid down at both depths, and one loop joins front, back and sides. Faces and sides
 * share corner vertices, and no normals are written.
 */
#include "platform/geometry/Prism.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/geometry/ShapeProblems.h"

namespace eng {

MeshData Prism(const std::vector<glm::vec2>& outline, float depth) {
  MeshData m;
  if (outline.size() < 3) {
    ReportShapeProblem(ShapeProblemLevel::Error, "Prism: an outline needs three points");
    return m;
  }
  // Counter-clockwise in the usual x-right, y-up sense has positive area.
  float area2 = 0.0f;
  glm::vec2 centroid(0.0f);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2& a = outline[i];
    const glm::vec2& b = outline[(i + 1) % outline.size()];
    area2 += a.x * b.y - b.x * a.y;
    centroid += a;
  }
  centroid /= static_cast<float>(outline.size());
  std::vector<glm::vec2> ring = outline;
  // The index order below assumes a counter-clockwise ring; a clockwise one left as it is would
  // turn the faces inwards.
  if (area2 < 0.0f) ring.assign(outline.rbegin(), outline.rend());

  const float zf = -0.5f * depth, zb = 0.5f * depth;
  const auto n = static_cast<std::uint32_t>(ring.size());
  // 0: front centre, 1: back centre, then front ring, then back ring.
  m.positions.push_back({centroid.x, centroid.y, zf});
  m.positions.push_back({centroid.x, centroid.y, zb});
  for (const glm::vec2& p : ring) m.positions.push_back({p.x, p.y, zf});
  for (const glm::vec2& p : ring) m.positions.push_back({p.x, p.y, zb});
  const std::uint32_t f0 = 2, b0 = 2 + n;
  // A square gives 10 vertices and 16 triangles: at i = 3, j wraps to 0 and closes the wall.
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t j = (i + 1) % n;
    m.indices.insert(m.indices.end(), {0, f0 + j, f0 + i});             // front, facing -z
    m.indices.insert(m.indices.end(), {1, b0 + i, b0 + j});             // back, facing +z
    m.indices.insert(m.indices.end(), {f0 + i, f0 + j, b0 + i});        // side, facing out
    m.indices.insert(m.indices.end(), {f0 + j, b0 + j, b0 + i});
  }
  return m;
}

std::vector<glm::vec2> StarOutline(int points, float outerRadius, float innerRadius) {
  std::vector<glm::vec2> out;
  const int corners = (points < 3 ? 3 : points) * 2;
  for (int i = 0; i < corners; ++i) {
    // Five points make ten corners 36 degrees apart: outer at 90, inner at 126, and so on
    // counter-clockwise.
    const float a = glm::half_pi<float>() + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(corners);
    const float r = i % 2 == 0 ? outerRadius : innerRadius;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

}  // namespace eng
