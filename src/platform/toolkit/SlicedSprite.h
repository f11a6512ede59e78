#pragma once
// The nine-slice toolkit sprite: its corners keep their size while the edges
// and the middle stretch to the requested dimensions, so one small panel
// picture frames dialogs of any size. Borders are fractions of the source
// sprite (left, right, top, bottom); dimensions are world units; the anchor
// says where the box sits around the object's origin.
#include "platform/render/Anchor.h"
#include "platform/toolkit/BaseSprite.h"

namespace eng::render {

class SlicedSprite : public BaseSprite {
 public:
  const glm::vec2& dimensions() const { return dimensions_; }
  void SetDimensions(const glm::vec2& d) { dimensions_ = glm::max(d, glm::vec2(0.0f)); }

  float borderLeft() const { return border_.x; }
  float borderRight() const { return border_.y; }
  float borderTop() const { return border_.z; }
  float borderBottom() const { return border_.w; }
  void SetBorderLeft(float v) { SetBorderPart(0, v); }
  void SetBorderRight(float v) { SetBorderPart(1, v); }
  void SetBorderTop(float v) { SetBorderPart(2, v); }
  void SetBorderBottom(float v) { SetBorderPart(3, v); }
  // Left, right, top, bottom.
  void SetBorders(const glm::vec4& lrtb);

  Anchor anchor = Anchor::MiddleCenter;

  Bounds GetLocalBounds() const override;

 protected:
  void OnSpriteChanged() override;
  int BuildPieces(Piece* out, int capacity) const override;

 private:
  void SetBorderPart(int i, float v);
  glm::vec2 dimensions_{100.0f, 100.0f};
  glm::vec4 border_{0.25f};
  bool bordersSetByHand_ = false;  // else they follow the sprite's own
};

}  // namespace eng::render
