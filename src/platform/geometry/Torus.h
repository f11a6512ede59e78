#pragma once
// A ring around the y axis, centred on the origin: a glove's fluffy cuff, a
// finger ring, a pen's band.
#include "platform/geometry/MeshData.h"

namespace eng {

// `ringRadius` from the axis to the middle of the tube, `tubeRadius` of the tube.
MeshData Torus(float ringRadius, float tubeRadius, int ringSegments = 32, int tubeSegments = 12);

}  // namespace eng
