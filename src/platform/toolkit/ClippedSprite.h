#pragma once
// The clipped toolkit sprite: only a rectangle of the picture is drawn (a
// gauge filling up, a picture revealed), in place, as the sprite would be.
// The clip rectangle is in fractions of the sprite from its lower-left corner.
#include "platform/engine/Camera.h"
#include "platform/toolkit/BaseSprite.h"

namespace eng::render {

class ClippedSprite : public BaseSprite {
 public:
  const Rect& clipRect() const { return clip_; }
  void SetClipRect(const Rect& r);

  // The drawn part.
  Bounds GetLocalBounds() const override;

 protected:
  int BuildPieces(Piece* out, int capacity) const override;

 private:
  bool ClippedArea(glm::vec2& lo, glm::vec2& hi, glm::vec2& fracLo, glm::vec2& fracHi) const;
  Rect clip_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace eng::render
