#pragma once
// Models made for the 2-D screens must sit on the screens' drawing layer.
namespace eng {
class GameObject;
}

namespace skins {

// Puts `made` and everything under it on the layer of `parent`.
void UseLayerOf(const eng::GameObject& parent, eng::GameObject& made);

}  // namespace skins
