#pragma once
// A tube swept along a path: a finger along its bones, a pen's clip, a
// feather's shaft. The cross-section is an ellipse (radiusU along the frame's
// u, radiusV across) carried along the path without twisting; each end is
// rounded or flat.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/geometry/MeshData.h"

namespace eng {

struct TubePoint {
  glm::vec3 at{0.0f};
  float radiusU = 0.05f;
  float radiusV = 0.05f;
};

enum class TubeEnd { Flat, Round };

struct TubeOptions {
  int sides = 16;
  float phaseDegrees = 0.0f;
  // The cross-section's u axis starts as this direction (made square to the path).
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  TubeEnd start = TubeEnd::Round;
  TubeEnd end = TubeEnd::Round;
  int capRings = 5;
  // How far each round end reaches past the path; 0 takes the mean radius there.
  float startCapLength = 0.0f;
  float endCapLength = 0.0f;
};

MeshData Tube(const std::vector<TubePoint>& path, const TubeOptions& options = {});

// A smooth path through the joints (Catmull-Rom), `samplesPerSpan` points per
// span; radii are blended along. The joints themselves are kept.
std::vector<TubePoint> SmoothPath(const std::vector<TubePoint>& joints, int samplesPerSpan);

}  // namespace eng
