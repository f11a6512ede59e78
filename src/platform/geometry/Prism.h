#pragma once
// A flat outline given thickness: a nib, a feather's vane, a star on a
// wizard's sleeve. The outline lies in the x-y plane, counter-clockwise seen
// from -z (the camera side), and must be star-shaped about its centroid (each
// face is a fan from there). The slab runs from z = -depth/2 to +depth/2.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/geometry/MeshData.h"

namespace eng {

MeshData Prism(const std::vector<glm::vec2>& outline, float depth);

// A star of `points` points, outer and inner radius, one point straight up.
std::vector<glm::vec2> StarOutline(int points, float outerRadius, float innerRadius);

}  // namespace eng
