/*
 * Shifts the render queue of an object's materials, once in Awake by the scene setting and again
 * on each ChangeDepth call.
 */
#include "frame/scene/Material_Depth.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void Material_Depth::Awake() {
  auto* renderer = gameObject().GetComponent<eng::render::MeshRenderer>();
  eng::render::Material* material = renderer ? renderer->material() : nullptr;
  if (!material) {
    eng::Log::Warning("Material_Depth: no material on " + name());
    return;
  }
  material->renderQueue += DEPTH;
  RENDER_QUEUE = material->renderQueue;
}

void Material_Depth::ChangeDepth(int _adjustmentValue) {
  // The value is added to the queue as it stands, not to the original one: a slot at 3000 is at
  // 3008 after calls with 5 and then 3.
  DEPTH = _adjustmentValue;
  auto* renderer = gameObject().GetComponent<eng::render::MeshRenderer>();
  if (!renderer) return;
  for (std::size_t i = 0; i < renderer->materials().size(); ++i) {
    // Each material gets its own copy first, so shared ones elsewhere keep their order.
    auto& slot = renderer->materials()[i];
    if (!slot) continue;
    if (slot.use_count() > 1) slot = slot->Clone();
    slot->renderQueue += DEPTH;
    // With several materials this ends up holding the queue of the last filled slot.
    RENDER_QUEUE = slot->renderQueue;
  }
}
