#pragma once
// A box with rounded edges and corners, centred on the origin: a palm, a
// carpenter's pencil, a robot's finger bone, an eraser block. `radius` is
// capped at half the smallest side; `roundSegments` steps per quarter round.
#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace content::models {

eng::render::Mesh RoundedBox(const glm::vec3& size, float radius, int roundSegments = 4);

}  // namespace content::models
