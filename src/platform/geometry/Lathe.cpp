#include "platform/geometry/Lathe.h"

#include <glm/trigonometric.hpp>

#include "platform/geometry/RingSweep.h"

namespace eng {

MeshData Lathe(const std::vector<glm::vec2>& profile, int sides, float phaseDegrees) {
  return Lathe(profile, sides, phaseDegrees, 1.0f, 1.0f);
}

MeshData Lathe(const std::vector<glm::vec2>& profile, int sides, float phaseDegrees, float scaleX,
                        float scaleZ) {
  std::vector<Ring> rings;
  rings.reserve(profile.size());
  for (const glm::vec2& p : profile) {
    Ring r;
    r.centre = {0.0f, p.y, 0.0f};
    // u = +x and v = -z: cross(u, v) is +y, the way the profile climbs.
    r.u = {1.0f, 0.0f, 0.0f};
    r.v = {0.0f, 0.0f, -1.0f};
    r.radiusU = p.x * scaleX;
    r.radiusV = p.x * scaleZ;
    rings.push_back(r);
  }
  MeshData m = SweepRings(rings, sides, glm::radians(phaseDegrees));
  return m;
}

}  // namespace eng
