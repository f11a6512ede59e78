#pragma once
// Volume and surface area of triangle meshes, summed in double so that the
// pieces of a cut add up to the whole to well within float rounding.
#include "platform/geometry/Bounds.h"
#include "platform/geometry/MeshData.h"

namespace eng {

// Signed volume by the divergence theorem: positive for a closed mesh whose
// triangles face outwards, negative for an inside-out one, independent of
// where the mesh sits. Meaningful only for closed meshes.
double MeshVolume(const MeshData& mesh);
double MeshVolume(const std::vector<glm::vec3>& positions, const std::vector<std::uint32_t>& indices);
// Total area of the triangles.
double MeshArea(const MeshData& mesh);
// The box around the positions (an empty box at the origin for no positions).
Bounds MeshBounds(const MeshData& mesh);

}  // namespace eng
