#pragma once
// One dash of the dashed line: a nine-slice sprite on its own object. Its
// object's y scale is the dash's length, and the sprite undoes that scale and
// stretches instead, so the dash's rounded ends keep their shape at any length.
#include "platform/engine/Component.h"
#include "platform/toolkit/SlicedSprite.h"

class CutFoodBrokenLinePiece : public eng::Component {
 public:
  inline static constexpr float BASE_SPRITE_SCALE_Y = 0.5f;
  inline static constexpr float BASE_SPRITE_DIMENSIONS_Y = 33.0f;

  // The nine-slice sprite of this object, taken when the piece is made.
  eng::render::SlicedSprite* sprite = nullptr;

  void Awake() override;
  void SetLength(float _length);
};
