/*
 * Moves a guest with tweens while switching the boolean flags of its animator to match. MoveIn
 * trades the walking flag for the idle one on arrival, the reaction methods trade idle for their
 * own flag, and MoveOut clears all three standing flags as it sets off. The flags go through
 * SetFlag, which skips a missing animator, so such a guest still moves and calls back.
 */
#include "cutfood/GuestCharacter.h"

#include "platform/engine/Engine.h"
#include "platform/fx/Animator.h"
#include "platform/tween/TweenService.h"

using eng::tween::TweenService;
using easing::EASE_TYPE;

namespace {
// Tween options field by field (no missing-initializer warnings).
eng::tween::TweenOptions Timed(float time, easing::EASE_TYPE ease, float delay = 0.0f) {
  eng::tween::TweenOptions o;
  o.time = time;
  o.ease = ease;
  o.delay = delay;
  return o;
}
}  // namespace

void GuestCharacter::SetFlag(const char* name, bool value) {
  if (auto* a = animator.Get()) a->SetBool(name, value);
}

void GuestCharacter::MoveIn(std::function<void()> _callback) {
  SetFlag(ANIM_WALK_NAME, true);
  auto& tweens = TweenService::Of(engine());
  eng::Ref<GuestCharacter> self = SelfRef<GuestCharacter>();
  eng::tween::TweenOptions walk = Timed(MOVE_IN_TIME, EASE_TYPE::easeOutSine);
  // The callback runs before the flags change, so a reaction started inside it would find idle
  // switched on again afterwards. The guest is looked up after the callback, which may have
  // destroyed it.
  walk.onComplete = [self, _callback] {
    if (_callback) _callback();
    if (auto* g = self.Get()) {
      g->SetFlag(ANIM_WALK_NAME, false);
      g->SetFlag(ANIM_IDLE_NAME, true);
    }
  };
  tweens.MoveTo(gameObject(), {.x = STANDBY_LOCAL_POS_X}, std::move(walk));
  // The turn waits 0.5 s and takes 0.5 s, so it ends together with the 1 s walk.
  tweens.RotateTo(gameObject(), {.x = 0.0f, .y = 180.0f, .z = 0.0f}, Timed(ROT_TIME, EASE_TYPE::linear, 0.5f));
}

void GuestCharacter::MoveOut(std::function<void()> _callback) {
  SetFlag(ANIM_WALK_NAME, true);
  SetFlag(ANIM_IDLE_NAME, false);
  SetFlag(ANIM_GLAD_NAME, false);
  SetFlag(ANIM_HARDDAY_NAME, false);
  auto& tweens = TweenService::Of(engine());
  eng::tween::TweenOptions walk = Timed(MOVE_OUT_TIME, EASE_TYPE::easeInSine);
  walk.onComplete = std::move(_callback);
  tweens.MoveTo(gameObject(), {.x = OUT_LOCAL_POS_X}, std::move(walk));
  tweens.RotateTo(gameObject(), {.x = 0.0f, .y = 270.0f, .z = 0.0f}, Timed(ROT_TIME, EASE_TYPE::linear));
}

void GuestCharacter::PlayGladAnim() {
  SetFlag(ANIM_GLAD_NAME, true);
  SetFlag(ANIM_IDLE_NAME, false);
}

void GuestCharacter::PlayHardDayAnim() {
  SetFlag(ANIM_HARDDAY_NAME, true);
  SetFlag(ANIM_IDLE_NAME, false);
}
