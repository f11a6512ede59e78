#pragma once
// Placing helpers for the cut-food models: a move/turn/scale matrix and the
// few turned shapes every plate, vase and guest is made of.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/geometry/MeshData.h"

namespace content::cutfood_models {

// Scale, then turn (degrees, about z, then x, then y), then move.
glm::mat4 At(const glm::vec3& move, const glm::vec3& turnDegrees = glm::vec3(0.0f),
             const glm::vec3& scale = glm::vec3(1.0f));

// An upright cylinder from y = 0 to `height`.
eng::MeshData Cylinder(float radius, float height, int sides = 24);
// A turned solid from its (radius, y) profile, closed to a point at both ends
// so any profile that starts and ends on the axis makes one closed shell.
eng::MeshData Turned(std::vector<glm::vec2> profile, int sides = 32);
// The same, flattened or widened across (an oval dish).
eng::MeshData TurnedOval(std::vector<glm::vec2> profile, float scaleX, float scaleZ, int sides = 32);

}  // namespace content::cutfood_models
