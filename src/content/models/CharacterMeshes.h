#pragma once
// The eight characters of the skin-select screen, one per skin number, each
// dressed as the hand of the same skin: a kid in a blue shirt (bare hand), a
// hero in red gloves and cap, a snow kid in blue mittens and bobble hat, a
// robot, a golden king, a zebra, a boxer and a wizard. About 1 unit tall,
// feet at y -0.5, facing +z (the skin screen turns them to the camera).
// Every part is made of closed shells facing outwards.
#include "content/models/ColoredPart.h"

namespace content::models {

inline constexpr int kCharacterCount = 8;

// Numbers outside 0..7 log an error and build skin 0's character.
ColoredParts BuildCharacterMesh(int skin);

}  // namespace content::models
