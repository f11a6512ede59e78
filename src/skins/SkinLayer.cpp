/*
 * Walks the made object's whole tree, since setting the layer on the root alone is not relied on
 * to reach its children.
 */
#include "skins/SkinLayer.h"

#include "platform/engine/GameObject.h"

namespace skins {
namespace {
void SetLayer(eng::GameObject& o, int layer) {
  o.SetLayer(layer);
  for (std::size_t i = 0; i < o.childCount(); ++i) SetLayer(*o.GetChild(i), layer);
}
}  // namespace

void UseLayerOf(const eng::GameObject& parent, eng::GameObject& made) { SetLayer(made, parent.layer()); }

}  // namespace skins
