#pragma once
// A screen that shows every kind of thing the renderer draws: a lit 3-D
// scene (sphere, box, pen) under a perspective camera, and over it, through
// the 2-D camera, the title, a nine-slice panel, buttons, a clipped gauge,
// digit sprites and texts with colour and size tags; a radial fill on the
// overlay canvas in a corner.
#include <string>

#include "platform/engine/Engine.h"

// spritesDir: the built sprite collections.
void BuildTestScreen(eng::Engine& engine, const std::string& spritesDir);
