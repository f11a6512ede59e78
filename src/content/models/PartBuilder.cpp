/*
 * Merges shells by part name into one mesh per part, giving each shell its normals before the
 * merge. Add fills parts_, bounds measures it, and Finish shifts it and gives it away, so Finish
 * comes last.
 */
#include "content/models/PartBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/geometry/MeshWeld.h"

namespace content::models {

using eng::ApplyCreaseNormals;

void PartBuilder::Add(const std::string& part, const glm::vec4& color, eng::MeshData shell, const glm::mat4& at,
                      float creaseDegrees) {
  // An empty shell creates no part, so the first non-empty one sets the part's colour and place in
  // the order.
  if (shell.indices.empty()) return;
  ApplyCreaseNormals(shell, creaseDegrees < 0.0f ? creaseDegrees_ : creaseDegrees);
  ColoredPart* target = nullptr;
  for (ColoredPart& p : parts_)
    if (p.mesh->name == part) target = &p;
  if (!target) {
    auto mesh = std::make_shared<eng::render::Mesh>();
    mesh->name = part;
    parts_.push_back({std::move(mesh), color});
    target = &parts_.back();
  }
  target->mesh->Append(shell, at);
}

eng::Bounds PartBuilder::bounds() const {
  eng::Bounds all;
  bool first = true;
  for (const ColoredPart& p : parts_) {
    if (p.mesh->positions.empty()) continue;
    const eng::Bounds b = p.mesh->GetBounds();
    // The first box is copied, so the default one never widens the result.
    if (first) {
      all = b;
      first = false;
    } else {
      all.Encapsulate(b.min());
      all.Encapsulate(b.max());
    }
  }
  return all;
}

ColoredParts PartBuilder::Finish(const glm::vec3& shift) {
  for (ColoredPart& p : parts_) {
    for (glm::vec3& v : p.mesh->positions) v += shift;
    p.mesh->MarkChanged();
  }
  return std::move(parts_);
}

}  // namespace content::models
