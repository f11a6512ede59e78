#pragma once
// Draws a mesh with one or more materials (each material draws the whole
// mesh, in order). material() gives this object its own copy on first use,
// so a fade on one pen does not fade every pen sharing the material.
#include <memory>
#include <vector>

#include "platform/engine/ColorTarget.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace eng::render {

class MeshRenderer : public Renderer, public ColorTarget {
 public:
  std::shared_ptr<Mesh> mesh;

  // The first material as shared with others (nullptr without one).
  const std::shared_ptr<Material>& sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This object's own first material, copied from the shared one on first use.
  Material* material();
  std::vector<std::shared_ptr<Material>>& materials() { return materials_; }
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }

  // The colour of its own material.
  glm::vec4 GetColor() const override;
  void SetColor(const glm::vec4& rgba) override;

  Bounds GetLocalBounds() const override;
  void Collect(DrawList& list) override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsFirst_ = false;
};

}  // namespace eng::render
