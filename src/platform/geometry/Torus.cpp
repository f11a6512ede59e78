/*
 * Builds a closed ring as a grid of points, one tube circle after another around the y axis, then
 * two triangles per grid cell. The triangles rely on the order in which the points were pushed.
 */
#include "platform/geometry/Torus.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng {

MeshData Torus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments) {
  MeshData m;
  // Fewer than three points enclose no area; clamping before the cast also keeps a negative count
  // from turning huge.
  const auto nr = static_cast<std::uint32_t>(ringSegments < 3 ? 3 : ringSegments);
  const auto nt = static_cast<std::uint32_t>(tubeSegments < 3 ? 3 : tubeSegments);
  for (std::uint32_t i = 0; i < nr; ++i) {
    const float theta = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(nr);
    for (std::uint32_t j = 0; j < nt; ++j) {
      const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(nt);
      const float rr = ringRadius + tubeRadius * std::cos(phi);
      m.positions.push_back({rr * std::cos(theta), tubeRadius * std::sin(phi), rr * std::sin(theta)});
    }
  }
  // cross(d/dphi, d/dtheta) points away from the tube's middle.
  for (std::uint32_t i = 0; i < nr; ++i)
    for (std::uint32_t j = 0; j < nt; ++j) {
      // Wrapping closes both seams with shared points: at 32 by 12, cell (31, 11) joins points
      // 383, 372, 11 and 0.
      const std::uint32_t i1 = (i + 1) % nr, j1 = (j + 1) % nt;
      const std::uint32_t a = i * nt + j, b = i * nt + j1, c = i1 * nt + j, d = i1 * nt + j1;
      m.indices.insert(m.indices.end(), {a, b, c, b, d, c});
    }
  return m;
}

}  // namespace eng
