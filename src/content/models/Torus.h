#pragma once
// A ring around the y axis, centred on the origin: a glove's fluffy cuff, a
// finger ring, a pen's band.
#include "platform/render/Mesh.h"

namespace content::models {

// `ringRadius` from the axis to the middle of the tube, `tubeRadius` of the tube.
eng::render::Mesh Torus(float ringRadius, float tubeRadius, int ringSegments = 32, int tubeSegments = 12);

}  // namespace content::models
