#pragma once
// The cut-food screen's props as it places them: the art's plates, board,
// knives and decorations, with the colliders the served and falling pieces
// land on, set to the counter's working height (the board's top at y 0).
#include "cutfood/PresentationType.h"

namespace eng {
class GameObject;
}

namespace content::cutfood_props {

// A plate of the kind under `root`, with a collider on its top.
void BuildPlate(eng::GameObject& root, PresentationType kind);
// The cutting board, its top at local y 0, and the counter's collider under it.
void BuildCuttingBoard(eng::GameObject& root);
// A knife under `root` with the blade along +z, its edge at local y 0.
void BuildKnife(eng::GameObject& root, bool big);
// Decoration `index` of those bought with upgrades, placed along the counter's back.
void BuildDecoration(eng::GameObject& root, int index);

}  // namespace content::cutfood_props
