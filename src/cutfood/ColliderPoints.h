#pragma once
// The points a food's convex collider is made of: the vertex farthest out
// along each of a fixed, even spread of directions. Their hull hugs the food's
// own hull closely, but has at most 48 corners instead of thousands, which is
// what keeps a fresh cut, two pieces touching along their whole cut face,
// from costing the physics many milliseconds a step.
#include <vector>

#include <glm/vec3.hpp>

namespace cutfood {

std::vector<glm::vec3> ConvexColliderPoints(const std::vector<glm::vec3>& positions);

}  // namespace cutfood
