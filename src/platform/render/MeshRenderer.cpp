/*
 * Holds an object's materials and adds the mesh to a draw list once per non-null material. Reading
 * the colour uses the first material as it is, while material() and SetColor() first swap in a
 * private clone, which ownsFirst_ records so later calls reuse it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/Transform.h"

namespace eng::render {

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
  // An empty pointer that outlives the call, so a reference can be returned even without
  // materials.
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty())
    materials_.push_back(std::move(m));
  else
    materials_.front() = std::move(m);
  // Makes the next material() call clone again, so its changes don't reach other holders of m.
  ownsFirst_ = false;
}

Material* MeshRenderer::material() {
  if (materials_.empty()) {
    materials_.push_back(std::make_shared<Material>());
    ownsFirst_ = true;
  }
  if (!materials_.front()) materials_.front() = std::make_shared<Material>();
  if (!ownsFirst_) {
    materials_.front() = materials_.front()->Clone();
    ownsFirst_ = true;
  }
  return materials_.front().get();
}

glm::vec4 MeshRenderer::GetColor() const {
  const auto& m = sharedMaterial();
  return m ? m->color : glm::vec4(1.0f);
}

void MeshRenderer::SetColor(const glm::vec4& rgba) { material()->color = rgba; }

Bounds MeshRenderer::GetLocalBounds() const { return mesh ? mesh->GetBounds() : Bounds{}; }

void MeshRenderer::Collect(DrawList& list) {
  if (!mesh || mesh->indices.empty()) return;
  const glm::mat4 model = transform().localToWorldMatrix();
  // Taken once at the bounds' centre, so all materials of this mesh get the same depth.
  const float depth = list.DepthOf(glm::vec3(model * glm::vec4(mesh->GetBounds().center, 1.0f)));
  for (const auto& m : materials_)
    if (m) list.AddMesh(*mesh, *m, model, sortingOrder, depth);
}

}  // namespace eng::render
