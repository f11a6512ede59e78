/*
 * Cuts a sprite's quad and its atlas area by the same fractions, so the visible part stays where
 * the whole sprite would show it. Bounds and drawing share one calculation and cannot disagree.
 */
#include "platform/toolkit/ClippedSprite.h"

#include <algorithm>

namespace eng::render {

void ClippedSprite::SetClipRect(const Rect& r) { clip_ = r; }

bool ClippedSprite::ClippedArea(glm::vec2& lo, glm::vec2& hi, glm::vec2& fracLo, glm::vec2& fracHi) const {
  const SpriteDefinition* d = CurrentSprite();
  if (!d) return false;
  fracLo = glm::clamp(glm::vec2(clip_.x, clip_.y), glm::vec2(0.0f), glm::vec2(1.0f));
  fracHi = glm::clamp(glm::vec2(clip_.x + clip_.width, clip_.y + clip_.height), glm::vec2(0.0f), glm::vec2(1.0f));
  // An empty or inverted clip, or one wholly outside the sprite, draws nothing.
  if (fracHi.x <= fracLo.x || fracHi.y <= fracLo.y) return false;
  const glm::vec2 s(scale());
  // With size 100, scale 1 and pivot 0.5 the origin is -50; a clip from 0 to 0.25 then spans -50
  // to -25.
  const glm::vec2 full = d->size * s, origin = -d->pivot * full;
  lo = origin + fracLo * full;
  hi = origin + fracHi * full;
  return true;
}

Bounds ClippedSprite::GetLocalBounds() const {
  glm::vec2 lo, hi, fl, fh;
  if (!ClippedArea(lo, hi, fl, fh)) return {};
  return RectBounds(lo, hi);
}

int ClippedSprite::BuildPieces(Piece* out, int capacity) const {
  glm::vec2 lo, hi, fl, fh;
  if (capacity < 1 || !ClippedArea(lo, hi, fl, fh)) return 0;
  // Not null here, since ClippedArea has already failed without a sprite.
  const SpriteDefinition* d = CurrentSprite();
  const glm::vec2 uvSize = d->uvMax - d->uvMin;
  // Fractions count up from the bottom; atlas v counts down from the top.
  out[0] = {lo, hi, {d->uvMin.x + fl.x * uvSize.x, d->uvMax.y - fh.y * uvSize.y},
            {d->uvMin.x + fh.x * uvSize.x, d->uvMax.y - fl.y * uvSize.y}};
  return 1;
}

}  // namespace eng::render
