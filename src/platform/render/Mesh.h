#pragma once
// A triangle mesh kept on the CPU: what the 3-D hand, pens, foods and plates
// are built from, what the slicer cuts and what volumes are measured on.
//
// Winding: a triangle (a, b, c) faces the side that cross(b - a, c - a)
// points to, so a closed mesh built that way faces outwards and has a
// positive Volume(). Seen from the side it faces, such a triangle runs
// clockwise on screen (y up, z forward), and the renderer culls the other side.
// UVs have v = 0 at the bottom of a texture.
#include <cstdint>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "platform/geometry/Bounds.h"
#include "platform/geometry/MeshData.h"
#include "platform/render/GpuSlot.h"

namespace eng::render {

// The arrays are the geometry library's MeshData (positions, normals, uvs,
// colours, indices); what the renderer adds is a name and the GPU copy.
class Mesh : public MeshData {
 public:
  std::string name;

  Mesh() = default;
  explicit Mesh(MeshData data, std::string meshName = {}) : MeshData(std::move(data)), name(std::move(meshName)) {}

  // Smooth normals: each vertex gets the area-weighted average of its faces'.
  void RecalculateNormals();
  Bounds GetBounds() const;
  // Signed volume enclosed by the triangles (positive for a closed, outward mesh).
  float Volume() const;
  // Appends another mesh, moved by a matrix (normals follow).
  void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));

  // Call after changing the arrays so the renderer uploads them again.
  void MarkChanged() { ++revision_; }
  std::uint32_t revision() const { return revision_; }
  GpuSlot& gpu() const { return gpu_; }

 private:
  std::uint32_t revision_ = 1;
  mutable GpuSlot gpu_;
};

}  // namespace eng::render
