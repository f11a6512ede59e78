/*
 * Eases the object from a shrunken scale back to the one Awake saved, which must be read before
 * OnEnable overwrites it.
 */
#include "cutfood/effects/PopInScale.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace {
// Ease out with a small overshoot (about 10 %) before settling.
float OutBack(float t) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
  const float u = t - 1.0f;
  return 1.0f + c3 * u * u * u + c1 * u * u;
}
}  // namespace

void PopInScale::Awake() { restScale_ = transform().localScale(); }

void PopInScale::OnEnable() {
  time_ = 0.0f;
  transform().SetLocalScale(restScale_ * fromScale);
}

void PopInScale::Update() {
  if (time_ >= duration) return;
  // Advancing after the check lets the frame that crosses duration still run, with t clamped to 1,
  // and land on restScale_.
  time_ += engine().clock().deltaTime();
  const float t = duration > 0.0f ? std::min(time_ / duration, 1.0f) : 1.0f;
  // Overshoot shrinks with the range: from 0.3, an eased 1.1 gives k = 1.07.
  const float k = fromScale + (1.0f - fromScale) * OutBack(t);
  transform().SetLocalScale(restScale_ * k);
}
