#pragma once
// The surface through a row of rings (a lathe profile, a finger along its
// bones): neighbouring rings are joined by quads, and each end is closed by a
// pole (a ring of zero size) or a flat disc. The result is welded and has no
// normals yet.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/geometry/MeshData.h"

namespace eng {

// An ellipse around `centre` in the plane of u and v. cross(u, v) must point
// the way the row travels (towards the next ring): that is what makes the
// faces look outwards. Zero radii make a pole (first or last ring only).
struct Ring {
  glm::vec3 centre{0.0f};
  glm::vec3 u{1.0f, 0.0f, 0.0f};
  glm::vec3 v{0.0f, 0.0f, -1.0f};
  float radiusU = 0.0f;
  float radiusV = 0.0f;
  bool IsPole() const { return radiusU <= 0.0f && radiusV <= 0.0f; }
};

// `sides` points a ring, the first at `phaseRadians` from u towards v.
MeshData SweepRings(const std::vector<Ring>& rings, int sides, float phaseRadians = 0.0f);

}  // namespace eng
