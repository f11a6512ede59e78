#pragma once
// What the model tests ask of every mesh: valid arrays, closed, and each
// separate shell enclosing a positive volume (facing outwards).
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace content::models::testing {

// The signed volume of each connected shell (triangles joined through shared points).
std::vector<float> ShellVolumes(const eng::render::Mesh& mesh);

// Empty when the mesh is valid, closed and every shell encloses a positive
// volume; otherwise what is wrong, for the failure message.
std::string ShapeProblems(const eng::render::Mesh& mesh);

}  // namespace content::models::testing
