#include "platform/geometry/RoundedBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/geometry/MeshWeld.h"

namespace eng {

namespace {

// Grid positions along one axis of the unrounded box (half size h, flat part
// up to e): the rounded strips are spaced so each step turns the same angle.
std::vector<float> AxisSteps(float h, float e, float r, int segments) {
  std::vector<float> rim;  // offsets past e, from 0 up to r
  for (int k = 0; k <= segments; ++k) {
    const float phi = glm::quarter_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
    rim.push_back(r * std::tan(phi));
  }
  std::vector<float> steps;
  for (int k = segments; k >= 0; --k) steps.push_back(-e - rim[static_cast<std::size_t>(k)]);
  for (int k = 0; k <= segments; ++k) steps.push_back(e + rim[static_cast<std::size_t>(k)]);
  (void)h;
  // A fully round axis has no flat part: its two middle steps coincide.
  steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
  return steps;
}

}  // namespace

MeshData RoundedBox(const glm::vec3& size, float radius, int roundSegments) {
  const glm::vec3 h = glm::abs(size) * 0.5f;
  const float r = std::clamp(radius, 1e-4f, std::min({h.x, h.y, h.z}));
  const int seg = std::max(1, roundSegments);
  const glm::vec3 e = h - glm::vec3(r);
  const std::vector<float> steps[3] = {AxisSteps(h.x, e.x, r, seg), AxisSteps(h.y, e.y, r, seg),
                                       AxisSteps(h.z, e.z, r, seg)};

  MeshData m;
  // Each face of the grid box: the fixed axis, its side, and two axes a, b
  // with cross(a, b) along the face's outward normal.
  struct Face {
    int fixed;
    float side;
    int a, b;
  };
  const Face faces[6] = {{0, 1, 1, 2}, {0, -1, 2, 1}, {1, 1, 2, 0}, {1, -1, 0, 2}, {2, 1, 0, 1}, {2, -1, 1, 0}};
  for (const Face& f : faces) {
    const std::vector<float>& sa = steps[f.a];
    const std::vector<float>& sb = steps[f.b];
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (float va : sa)
      for (float vb : sb) {
        glm::vec3 q(0.0f);
        q[f.fixed] = f.side * h[f.fixed];
        q[f.a] = va;
        q[f.b] = vb;
        // Onto the rounded surface: the nearest point of the inner box, then
        // out by the radius towards the grid point.
        const glm::vec3 p = glm::clamp(q, -e, e);
        const glm::vec3 d = q - p;
        m.positions.push_back(p + glm::normalize(d) * r);
      }
    const auto nb = static_cast<std::uint32_t>(sb.size());
    for (std::uint32_t i = 0; i + 1 < sa.size(); ++i)
      for (std::uint32_t j = 0; j + 1 < nb; ++j) {
        const std::uint32_t q00 = base + i * nb + j, q10 = q00 + nb, q01 = q00 + 1, q11 = q10 + 1;
        m.indices.insert(m.indices.end(), {q00, q10, q01, q10, q11, q01});
      }
  }
  WeldVertices(m, r * 1e-3f);
  return m;
}

}  // namespace eng
