#include "cutfood/effects/CutFoodBrokenLinePiece.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
// A dash cut down to nothing at an anchor still needs a finite sprite scale.
constexpr float kShortestLength = 1e-4f;
}  // namespace

void CutFoodBrokenLinePiece::Awake() { sprite = gameObject().GetComponent<eng::render::SlicedSprite>(); }

void CutFoodBrokenLinePiece::SetLength(float _length) {
  glm::vec3 s = transform().localScale();
  s.y = _length;
  transform().SetLocalScale(s);
  if (!sprite) return;
  glm::vec3 own = sprite->scale();
  own.y = BASE_SPRITE_SCALE_Y / std::max(_length, kShortestLength);
  sprite->SetScale(own);
  sprite->SetDimensions({sprite->dimensions().x, (_length - 10.0f) * 2.0f + BASE_SPRITE_DIMENSIONS_Y});
}
