#pragma once
// How the hand, its skins, the pens and the catch sparks look: the meshes and
// materials put on their objects. Kept apart from the templates' rules.
namespace eng {
class GameObject;
}

namespace content {

void AddHandLook(eng::GameObject& skinObject, int skin, bool closed);
void AddPenLook(eng::GameObject& penRoot, int kind);
void AddParticleLook(eng::GameObject& effectObject);
// The skin screen's character of that skin number.
void AddCharacterLook(eng::GameObject& root, int skin);

}  // namespace content
