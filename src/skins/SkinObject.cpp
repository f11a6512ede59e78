/*
 * Gives both renderers the same shared material, skipping one that is missing; a model without
 * children is done after its own renderer.
 */
#include "skins/SkinObject.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

void SkinObject::SetMaterial(const std::shared_ptr<eng::render::Material>& _mat) {
  if (auto* renderer = gameObject().GetComponent<eng::render::MeshRenderer>()) renderer->SetSharedMaterial(_mat);
  if (gameObject().childCount() == 0) return;
  if (auto* renderer = gameObject().GetChild(0)->GetComponent<eng::render::MeshRenderer>())
    renderer->SetSharedMaterial(_mat);
}
