#pragma once
// What the shape and model tests ask of every mesh: valid arrays, closed, and each
// separate shell enclosing a positive volume (facing outwards).
#include <string>
#include <vector>

#include "platform/geometry/MeshData.h"

namespace eng::shape_checks {

// The signed volume of each connected shell (triangles joined through shared points).
std::vector<float> ShellVolumes(const MeshData& mesh);

// Empty when the mesh is valid, closed and every shell encloses a positive
// volume; otherwise what is wrong, for the failure message.
std::string ShapeProblems(const MeshData& mesh);

}  // namespace eng::shape_checks
