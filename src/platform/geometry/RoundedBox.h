#pragma once
// A box with rounded edges and corners, centred on the origin: a palm, a
// carpenter's pencil, a robot's finger bone, an eraser block. `radius` is
// capped at half the smallest side; `roundSegments` steps per quarter round.
#include <glm/vec3.hpp>

#include "platform/geometry/MeshData.h"

namespace eng {

MeshData RoundedBox(const glm::vec3& size, float radius, int roundSegments = 4);

}  // namespace eng
