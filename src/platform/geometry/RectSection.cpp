#include "platform/geometry/RectSection.h"

#include <glm/gtc/constants.hpp>

#include "platform/geometry/RingSweep.h"

namespace eng {

MeshData RectSection(const std::vector<glm::vec3>& rows) {
  std::vector<Ring> rings;
  for (const glm::vec3& r : rows) {
    Ring ring;
    ring.centre = {0.0f, r.x, 0.0f};
    // Four points at 45 degrees off the axes land on the rectangle's corners.
    ring.radiusU = r.y * glm::root_two<float>();
    ring.radiusV = r.z * glm::root_two<float>();
    rings.push_back(ring);
  }
  return SweepRings(rings, 4, glm::quarter_pi<float>());
}

}  // namespace eng
