/*
 * Show restarts the clock, and Update derives the label's height and alpha from it until the time
 * is up and the label is hidden. Awake has to come before the first Show, since it records the
 * resting place.
 */
#include "cutfood/effects/CutPointsPopup.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/TextMesh.h"

void CutPointsPopup::Awake() {
  if (auto* t = text.Get()) {
    const glm::vec3 p = t->transform().localPosition();
    restPos_ = {p.x, p.y};
    t->gameObject().SetActive(false);
  }
}

void CutPointsPopup::Show(int points) {
  auto* t = text.Get();
  if (!t) return;
  // Built by appending (GCC 12 warns falsely about an overlap in a + chain).
  std::string shown = "+";
  shown.append(std::to_string(points));
  t->SetText(shown);
  t->SetColor(color);
  t->gameObject().SetActive(true);
  time_ = 0.0f;
  // Puts the label at its resting place at once, not where the last popup ended.
  Update();
}

void CutPointsPopup::Update() {
  auto* t = text.Get();
  if (!t || time_ < 0.0f) return;
  const float f = std::min(time_ / SHOW_TIME, 1.0f);
  // Fast at first, then slowing: halfway through, 0.75 of the rise is done, 22.5 units.
  const float eased = 1.0f - (1.0f - f) * (1.0f - f);
  const float z = t->transform().localPosition().z;
  t->transform().SetLocalPosition({restPos_.x, restPos_.y + RISE * eased, z});
  // Full until 1.0 s, half at 1.2 s, zero at 1.4 s.
  const float alpha = std::clamp((SHOW_TIME - time_) / FADE_TIME, 0.0f, 1.0f);
  t->SetColor({color.r, color.g, color.b, color.a * alpha});
  if (time_ >= SHOW_TIME) {
    t->gameObject().SetActive(false);
    time_ = -1.0f;
    return;
  }
  time_ += engine().clock().deltaTime();
}
