/*
 * Start spreads the component from the root to the objects that draw, and OnDestroy clears the
 * material list of its own object only. The added copies have IsRoot false, so they do not spread
 * further.
 */
#include "effects/AutoDestroyMaterials.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

void AutoDestroyMaterials::Start() {
  if (!IsRoot) return;
  std::vector<eng::GameObject*> drawing;
  std::vector<eng::render::Renderer*> renderers;
  gameObject().GetComponentsInChildren(renderers, true);
  for (auto* r : renderers) drawing.push_back(&r->gameObject());
  std::vector<eng::fx::ParticleSystem*> systems;
  gameObject().GetComponentsInChildren(systems, true);
  for (auto* s : systems) drawing.push_back(&s->gameObject());
  for (eng::GameObject* o : drawing) {
    // One per object is enough: it drops all of that object's materials, and
    // the root drops its own.
    if (o == &gameObject()) continue;
    bool has = false;
    // An object with both a renderer and a particle system is listed twice; this check keeps the
    // second pass from adding another copy.
    for (auto* d : o->GetComponents<AutoDestroyMaterials>()) has |= !d->IsRoot;
    if (!has) o->AddComponent<AutoDestroyMaterials>().IsRoot = false;
  }
}

void AutoDestroyMaterials::OnDestroy() {
  if (auto* renderer = gameObject().GetComponent<eng::render::MeshRenderer>()) renderer->materials().clear();
}
