#include "cutfood/CutFoodBurstApartWhenSliced.h"

#include <glm/glm.hpp>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace {

// The middle of a piece: its box collider's, else its sphere collider's; a
// piece with neither (pieces carry mesh colliders) uses its mesh's box.
glm::vec3 PieceCentre(eng::GameObject& piece) {
  if (auto* box = piece.GetComponent<eng::BoxCollider>()) return box->bounds().center;
  if (auto* sphere = piece.GetComponent<eng::SphereCollider>()) return sphere->bounds().center;
  if (auto* renderer = piece.GetComponent<eng::render::MeshRenderer>(); renderer && renderer->mesh)
    return piece.transform().TransformPoint(renderer->mesh->GetBounds().center);
  return piece.transform().position();
}

}  // namespace

void CutFoodBurstApartWhenSliced::OnSliced(const std::vector<eng::GameObject*>& pieces) {
  if (pieces.empty()) return;
  std::vector<glm::vec3> centres;
  glm::vec3 mean(0.0f);
  for (eng::GameObject* piece : pieces) {
    centres.push_back(piece ? PieceCentre(*piece) : glm::vec3(0.0f));
    mean += centres.back();
  }
  mean /= static_cast<float>(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    eng::GameObject* piece = pieces[i];
    auto* body = piece ? piece->GetComponent<eng::Rigidbody>() : nullptr;
    if (!body) continue;
    glm::vec3 p = piece->transform().localPosition();
    piece->transform().SetLocalPosition({p.x, p.y + 0.05f, p.z});
    const glm::vec3 away = centres[i] - mean;
    // Two pieces at one centre have no direction apart: no push rather than NaN.
    if (glm::dot(away, away) > 1e-12f) body->AddForce(glm::normalize(away) * burstForce);
  }
}

void CutFoodBurstApartWhenSliced::CopyTo(eng::GameObject& piece) const {
  piece.AddComponent<CutFoodBurstApartWhenSliced>().burstForce = burstForce;
}
