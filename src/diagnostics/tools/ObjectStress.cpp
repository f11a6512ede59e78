/*
 * Scales a list of sprites by a sine wave around the sizes they had when Awake noted them. Update
 * tests for a touch first, then for isAvailable, then for the pause after a press, and each of
 * these returns before the pulse moves on.
 */
#include "diagnostics/tools/ObjectStress.h"

#include <cmath>

#include "input/TouchManager.h"
#include "platform/engine/Engine.h"

void ObjectStress::Awake() {
  mBaseScale.clear();
  for (const auto& s : mSprite) mBaseScale.push_back(s.Get() ? s.Get()->transform().localScale() : glm::vec3(1.0f));
}

void ObjectStress::ApplyScale(float factor) {
  for (std::size_t i = 0; i < mSprite.size() && i < mBaseScale.size(); ++i)
    if (eng::GameObject* s = mSprite[i].Get()) s->transform().SetLocalScale(mBaseScale[i] * factor);
}

void ObjectStress::ResetScale() {
  mTime = 0.0f;
  ApplyScale(1.0f);
}

void ObjectStress::Update() {
  // Base scales are matched to sprites by index, so a changed count means they must be noted
  // again.
  if (mBaseScale.size() != mSprite.size()) Awake();  // sprites set after creation
  // Asked quietly: a scene without touches has nothing under a finger.
  TouchManager* touch = engine().FindObjectOfType<TouchManager>();
  const bool touched = touch && touch->CheckHitObject(&gameObject(), -1);
  const float dt = engine().clock().deltaTime();
  if (touched) {
    if (touch->CheckTouchUp(0)) {
      mPressPause = PRESS_PAUSE;
      mTime = 0.0f;
    }
    return;
  }
  if (!isAvailable) {
    ResetScale();
    return;
  }
  if (mPressPause > 0.0f) {
    mPressPause -= dt;
    return;
  }
  mTime += dt;
  // The factor is 1 + 0.06 * (1 + sin), so a pulse restarted at time 0 begins at 1.06.
  ApplyScale(1.0f + 0.05f * STRESS_SCALE * (1.0f + std::sin(mTime * STRESS_SPEED)));
}
