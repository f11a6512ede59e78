/*
 * Passes mesh work to the geometry functions; the two methods that edit the arrays raise the
 * revision afterwards, while measuring bounds or volume leaves it alone.
 */
#include "platform/render/Mesh.h"

#include "platform/geometry/MeshEdit.h"
#include "platform/geometry/MeshMeasure.h"

namespace eng::render {

void Mesh::RecalculateNormals() {
  eng::RecalculateNormals(*this);
  MarkChanged();
}

Bounds Mesh::GetBounds() const { return MeshBounds(*this); }

float Mesh::Volume() const { return static_cast<float>(MeshVolume(*this)); }

void Mesh::Append(const MeshData& other, const glm::mat4& m) {
  AppendMesh(*this, other, m);
  MarkChanged();
}

}  // namespace eng::render
