/*
 * Builds a stretchable box from up to nine quads on a 4 by 4 grid of cut lines, one set in local
 * units and one in atlas coordinates. Borders come from the current sprite until one is set by
 * hand; from then on all four stay as set.
 */
#include "platform/toolkit/SlicedSprite.h"

#include <algorithm>

namespace eng::render {

void SlicedSprite::SetBorders(const glm::vec4& lrtb) {
  border_ = glm::clamp(lrtb, glm::vec4(0.0f), glm::vec4(1.0f));
  bordersSetByHand_ = true;
}

void SlicedSprite::SetBorderPart(int i, float v) {
  border_[i] = std::clamp(v, 0.0f, 1.0f);
  bordersSetByHand_ = true;
}

void SlicedSprite::OnSpriteChanged() {
  const SpriteDefinition* d = CurrentSprite();
  // A sprite without borders of its own leaves the previous ones in place.
  if (d && d->hasBorder && !bordersSetByHand_) border_ = d->border;
}

Bounds SlicedSprite::GetLocalBounds() const {
  const glm::vec2 box = dimensions_ * glm::vec2(scale());
  const glm::vec2 lo = -AnchorFraction(anchor) * box;
  return RectBounds(lo, lo + box);
}

int SlicedSprite::BuildPieces(Piece* out, int capacity) const {
  const SpriteDefinition* d = CurrentSprite();
  // Room for all nine pieces is required up front, so the loop below needs no capacity check.
  if (!d || capacity < 9) return 0;
  const glm::vec2 s(scale());
  const glm::vec2 box = dimensions_ * s;
  const glm::vec2 lo = -AnchorFraction(anchor) * box;
  // Border sizes in local units; when the box is smaller than both borders
  // together, they shrink alike so the corners still meet.
  float left = border_.x * d->size.x * s.x, right = border_.y * d->size.x * s.x;
  float top = border_.z * d->size.y * s.y, bottom = border_.w * d->size.y * s.y;
  // Borders of 30 and 50 in a box 40 wide give k = 0.5, so they become 15 and 25 and meet.
  // Absolute values are compared because a negative scale turns both the box and the borders
  // negative.
  if (std::abs(left + right) > std::abs(box.x) && left + right != 0.0f) {
    const float k = box.x / (left + right);
    left *= k;
    right *= k;
  }
  if (std::abs(top + bottom) > std::abs(box.y) && top + bottom != 0.0f) {
    const float k = box.y / (top + bottom);
    top *= k;
    bottom *= k;
  }
  const float xs[4] = {lo.x, lo.x + left, lo.x + box.x - right, lo.x + box.x};
  const float ys[4] = {lo.y, lo.y + bottom, lo.y + box.y - top, lo.y + box.y};
  const glm::vec2 uvSize = d->uvMax - d->uvMin;
  // These use the unshrunk border fractions, so a squeezed corner still shows its whole corner
  // picture.
  const float us[4] = {d->uvMin.x, d->uvMin.x + border_.x * uvSize.x, d->uvMax.x - border_.y * uvSize.x, d->uvMax.x};
  // v runs down the atlas: the bottom row of the box is the largest v.
  const float vs[4] = {d->uvMax.y, d->uvMax.y - border_.w * uvSize.y, d->uvMin.y + border_.z * uvSize.y, d->uvMin.y};
  int n = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Zero borders or a zero dimension leave empty cells, which are dropped, so the count can be
      // below nine.
      if (xs[col] == xs[col + 1] || ys[row] == ys[row + 1]) continue;  // nothing to draw
      out[n++] = {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row + 1]}, {us[col + 1], vs[row]}};
    }
  return n;
}

}  // namespace eng::render
