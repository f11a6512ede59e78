#pragma once
// A ball around the origin, turned on a lathe: a pen's ball end, a palm's
// core, a robot's joint, a bolt head.
#include "platform/geometry/MeshData.h"

namespace eng {

// `sides` around the y axis, `rings` from pole to pole.
MeshData Ball(float radius, int sides = 16, int rings = 10);

}  // namespace eng
