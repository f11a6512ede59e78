#pragma once
// A rectangle in normalised screen units (0..1) or pixels: a camera's
// viewport, a clipped sprite's window.
#include <glm/glm.hpp>

namespace eng {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
  bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

}  // namespace eng
