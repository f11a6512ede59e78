#pragma once
// A turned shape around the y axis: a pencil, a cap, a crayon's tip. The
// profile runs from the bottom to the top as (radius, y) points; ends with a
// radius above zero are closed by flat discs, zero radius makes a point.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/geometry/MeshData.h"

namespace eng {

// `sides` 6 gives a hexagonal pencil; `phaseDegrees` turns the first corner
// away from +x (towards -z, the camera side).
MeshData Lathe(const std::vector<glm::vec2>& profile, int sides = 24, float phaseDegrees = 0.0f);

// The same, flattened or widened across: x by scaleX, z by scaleZ (a
// highlighter's oval body).
MeshData Lathe(const std::vector<glm::vec2>& profile, int sides, float phaseDegrees, float scaleX,
                        float scaleZ);

}  // namespace eng
