#pragma once
// Where a box sits relative to its object's origin: the nine anchor points
// that texts and nine-slice sprites use.
#include <glm/vec2.hpp>

namespace eng::render {

enum class Anchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// The anchor point as a fraction of the box, from its lower-left corner (y up).
inline glm::vec2 AnchorFraction(Anchor a) {
  const int i = static_cast<int>(a);
  const int column = i % 3, row = i / 3;
  return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

enum class TextAlignment { Left, Center, Right };

}  // namespace eng::render
