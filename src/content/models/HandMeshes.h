#pragma once
// The catching hand as coloured parts, open (a C round the pen's line, ready
// to catch) or closed (a fist round it), in one of the 8 skins. Parts are
// named "palm", "fingers", "thumb", "wrist", "cuff", "pattern" and "detail"
// (a skin has the ones its look needs). The hand is about 1.2 wide; its
// layout and the line a pen falls along are described in HandPose.h. Every
// part is a closed, outward-facing mesh with normals.
#include "content/models/ColoredPart.h"
#include "content/models/HandPose.h"
#include "content/models/HandSkinLook.h"

namespace content::models {

// Skins outside 0..7 log an error and give skin 0 (the bare hand).
ColoredParts BuildHandMesh(bool closed, int skin = 0);

}  // namespace content::models
