#pragma once
// What stands on the counter: the six plates the pieces are served on (by
// plate kind, the order of PresentationType: DISH, LONG_DISH, BASKET,
// WOOD_DISH_S, WOOD_DISH_M, WOOD_DISH_L), the cutting board the foods stand
// on, and the two knives. Plates and board rest on y = 0, centred on the y
// axis; the foods (at most 2 wide) fit on every plate.
//
// A knife cuts downwards: its blade lies in the y-z plane with the edge on
// y = 0 and the point towards +z, the handle towards -z, centred on the
// origin along z so the knife holder's turn swings it about its middle.
#include "content/models/ColoredPart.h"

namespace content::cutfood_models {

inline constexpr int kPlateKindCount = 6;
inline constexpr int kKnifeKindCount = 2;  // 0 small, 1 big

// "DISH" ... "WOOD_DISH_L"; "" for an unknown kind.
const char* PlateName(int kind);
// An unknown kind logs and builds DISH.
models::ColoredParts BuildPlate(int kind);
models::ColoredParts BuildCuttingBoard();
// 0 the small paring knife, 1 the big kitchen knife; others log and build the small one.
models::ColoredParts BuildKnife(int kind);

}  // namespace content::cutfood_models
