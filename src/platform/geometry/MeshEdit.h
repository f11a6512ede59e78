#pragma once
// Changing a mesh as a whole: joining another into it, giving it smooth
// shading normals.
#include <glm/mat4x4.hpp>

#include "platform/geometry/MeshData.h"

namespace eng {

// Appends `other` moved by `transform` (normals follow). A per-vertex array
// survives only when both meshes have it; a mirroring transform turns the
// winding too, so the added faces still face outwards.
void AppendMesh(MeshData& mesh, const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));

// Smooth normals: each vertex gets the area-weighted average of its faces'.
void RecalculateNormals(MeshData& mesh);

}  // namespace eng
