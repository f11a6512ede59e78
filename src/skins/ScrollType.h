#pragma once
// The axes of a scroll view and which way each runs.
//
// SCROLL_TYPE: one per axis field (UP or DOWN vertically, LEFT or RIGHT
// horizontally, NEAR or FAR in depth; NONE switches the axis off). The same
// values are the bits of the over-scroll flags.
enum class SCROLL_TYPE : int { NONE = 0, UP = 2, DOWN = 4, LEFT = 8, RIGHT = 16, NEAR = 32, FAR = 64 };

constexpr int Bit(SCROLL_TYPE _type) { return static_cast<int>(_type); }

// The axis asked about in the percentage operations.
enum class SCROLL_DIR : int { VERTIVAL = 2, HORIZONTAL = 4, BACK = 8 };

// The area that must take the touch-down, as offsets from the view's own position.
struct ScrollTourchArea {
  float top = 50.0f;
  float bottom = -50.0f;
  float left = -50.0f;
  float right = 50.0f;

  ScrollTourchArea() = default;
  ScrollTourchArea(float _top, float _bottom, float _left, float _right)
      : top(_top), bottom(_bottom), left(_left), right(_right) {}
};
