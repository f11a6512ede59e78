/*
 * Builds a half-circle profile of rings + 1 points, which Lathe turns into the mesh; rings must be
 * at least 1.
 */
#include "platform/geometry/Ball.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/geometry/Lathe.h"

namespace eng {

MeshData Ball(float radius, int sides, int rings) {
  std::vector<glm::vec2> p;  // (radius, y), bottom to top
  for (int i = 0; i <= rings; ++i) {
    const float phi = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
    p.push_back({radius * std::sin(phi), -radius * std::cos(phi)});
  }
  // The sine of a rounded pi is not exactly 0.
  p.front().x = p.back().x = 0.0f;
  return Lathe(p, sides);
}

}  // namespace eng
