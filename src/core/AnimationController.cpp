/*
 * Forwards state names to the Animator that Awake finds on the same object; without one, Play logs
 * a warning and does nothing.
 */
#include "core/AnimationController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void AnimationController::Awake() { mAnimator = gameObject().GetComponent<eng::fx::Animator>(); }

void AnimationController::Start() {
  if (m_PlayOnStart) Play(m_DefaultAnimation);
}

void AnimationController::Play(const std::string& _motion) {
  if (!mAnimator) {
    eng::Log::Warning("AnimationController: no animation player on " + name());
    return;
  }
  mAnimator->Play(_motion);
}
