#pragma once
// The decorations the shop's upgrades buy, in the order they unlock: a
// flower vase, a table lamp, a wall clock, a potted plant and a teapot. Each
// stands on y = 0 (the clock hangs with its back on z = 0, facing +z),
// centred on the y axis, about a guest's head high at most.
#include "content/models/ColoredPart.h"

namespace content::cutfood_models {

inline constexpr int kDecorationKindCount = 5;

// "FlowerVase", "Lamp", "Clock", "Plant", "Teapot"; "" for an unknown kind.
const char* DecorationName(int kind);
// An unknown kind logs and builds the vase.
models::ColoredParts BuildDecoration(int kind);

}  // namespace content::cutfood_models
