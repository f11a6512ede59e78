/*
 * Draws the whole picture as one quad whose corners match the local bounds.
 */
#include "platform/toolkit/Sprite.h"

namespace eng::render {

Bounds Sprite::GetLocalBounds() const {
  const SpriteDefinition* d = CurrentSprite();
  if (!d) return {};
  const glm::vec2 s(scale());
  return RectBounds(-d->pivot * d->size * s, (1.0f - d->pivot) * d->size * s);
}

int Sprite::BuildPieces(Piece* out, int capacity) const {
  const SpriteDefinition* d = CurrentSprite();
  if (!d || capacity < 1) return 0;
  const glm::vec2 s(scale());
  // Size 100 by 40 at scale 1 with pivot (0.5, 0) spans (-50, 0) to (50, 40).
  out[0] = {-d->pivot * d->size * s, (1.0f - d->pivot) * d->size * s, d->uvMin, d->uvMax};
  return 1;
}

}  // namespace eng::render
