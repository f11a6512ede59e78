#pragma once
// Merging coincident vertices and giving a welded mesh its shading normals.
// Our shapes are built welded (one vertex per point of the surface), which
// is what makes their edges checkable; the normals then split the vertices
// only where the surface has a real crease.
#include <cstdint>
#include <vector>

#include "platform/geometry/MeshData.h"

namespace eng {

// For every position, the index of the first position within `tolerance`
// of it (per axis); `count` receives the number of distinct points.
std::vector<std::uint32_t> WeldMap(const std::vector<glm::vec3>& positions, float tolerance, std::uint32_t& count);

// Merges vertices within `tolerance` and drops triangles that collapse.
// Normals, uvs and colours are dropped: they no longer belong to single vertices.
void WeldVertices(MeshData& mesh, float tolerance = 1e-5f);

// Smooth across edges whose faces meet at less than `creaseDegrees`, hard
// across sharper ones (a hexagonal pencil's sides, a cap's rim). Vertices on
// creases are duplicated with the normal of each side; uvs and colours are
// dropped, so the mesh stays valid.
void ApplyCreaseNormals(MeshData& mesh, float creaseDegrees);

}  // namespace eng
