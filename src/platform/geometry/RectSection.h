#pragma once
// A section with a rectangular cross-section along y that may change shape
// along the way: a carpenter's pencil, a felt tip's chisel.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/geometry/MeshData.h"

namespace eng {

// Rows of (y, half width along x, half depth along z), bottom to top.
MeshData RectSection(const std::vector<glm::vec3>& rows);

}  // namespace eng
