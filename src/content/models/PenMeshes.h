#pragma once
// The 30 pens of the pen-catch game as coloured parts. A pen lies along its
// local y axis with the writing end down (it falls point first), centred on
// its middle: 1.4 to 1.9 long, 0.08 to 0.25 thick. Every part is a closed,
// outward-facing mesh with normals.
#include "content/models/ColoredPart.h"
#include "content/models/PenLook.h"

namespace content::models {

// Kinds outside 0..29 log an error and give kind 0.
ColoredParts BuildPenMesh(int kind);

}  // namespace content::models
