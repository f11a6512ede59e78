#pragma once
// The part of a rectangle that a filled picture shows: horizontal and
// vertical fills, and radial fills that sweep around a corner (90 degrees),
// the middle of an edge (180) or the centre (360), clockwise or not. The
// result is triangles, each with the picture's uv at its corners, so the same
// code serves the GL drawing and the tests.
#include <vector>

#include <glm/vec2.hpp>

namespace eng::render {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Origins, as the usual canvas toolkits number them:
//   Horizontal: 0 left, 1 right.     Vertical: 0 bottom, 1 top.
//   Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner it turns around).
//   Radial180: 0 bottom, 1 left, 2 top, 3 right (the edge whose middle it turns around).
//   Radial360: 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
struct FillSettings {
  FillMethod method = FillMethod::Radial360;
  int origin = 0;
  float amount = 1.0f;   // 0..1
  bool clockwise = true;
};

struct FillTriangle {
  glm::vec2 p[3];   // in the rectangle, from its lower-left corner
  glm::vec2 uv[3];  // fraction of the picture, from its lower-left corner
};

// Triangles covering the filled part of a w × h rectangle.
std::vector<FillTriangle> BuildFill(const FillSettings& settings, float width, float height);
// The area they cover.
float FillArea(const std::vector<FillTriangle>& triangles);

}  // namespace eng::render
