#pragma once
// The decorations the shop's upgrades buy, in the order they unlock: a
// flower vase, a table lamp, a wall clock, a potted plant, a teapot, a string
// of bunting, a painting, a fruit bowl, a cake stand and a cactus. Each
// stands on y = 0 (the clock, the bunting and the painting hang with their
// backs on z = 0, facing +z), centred on the y axis, about a guest's head
// high at most.
#include "content/models/ColoredPart.h"

namespace content::cutfood_models {

inline constexpr int kDecorationKindCount = 10;

// "FlowerVase", "Lamp", "Clock" ... "Cactus"; "" for an unknown kind.
const char* DecorationName(int kind);
// An unknown kind logs and builds the vase.
models::ColoredParts BuildDecoration(int kind);

}  // namespace content::cutfood_models
