#pragma once
// The plain toolkit sprite: one picture from a collection, placed around the
// sprite's pivot.
#include "platform/toolkit/BaseSprite.h"

namespace eng::render {

class Sprite : public BaseSprite {
 public:
  Bounds GetLocalBounds() const override;

 protected:
  int BuildPieces(Piece* out, int capacity) const override;
};

}  // namespace eng::render
