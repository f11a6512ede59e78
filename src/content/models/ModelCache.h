#pragma once
// The models built once per run and shared: every pen object of a kind and
// every hand of a skin draws the same meshes (each object still has its own
// materials), so a new game screen costs no building. Meshes handed out here
// are shared: copy one before changing it.
#include "content/models/ColoredPart.h"

namespace content::models {

// As BuildPenMesh / BuildHandMesh, built on first request and kept.
const ColoredParts& SharedPenParts(int kind);
const ColoredParts& SharedHandParts(bool closed, int skin);
const ColoredParts& SharedCharacterParts(int skin);
// The character as one mesh painted in its parts' colours (one draw call).
std::shared_ptr<eng::render::Mesh> SharedCharacterMesh(int skin);

}  // namespace content::models
