#pragma once
// A guest of the cut-food game: walks in, stands while served, reacts to the
// cut and walks out, all through the four flags of its animator.
#include <functional>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"

namespace eng::fx {
class Animator;
}

class GuestCharacter : public ComponentExtension {
 public:
  static constexpr float STANDBY_LOCAL_POS_X = 0.3f;
  static constexpr float OUT_LOCAL_POS_X = -5.0f;
  static constexpr float MOVE_IN_TIME = 1.0f;
  static constexpr float MOVE_OUT_TIME = 1.5f;
  static constexpr float ROT_TIME = 0.5f;
  static inline const char* const ANIM_IDLE_NAME = "isIdling";
  static inline const char* const ANIM_WALK_NAME = "isWalking";
  static inline const char* const ANIM_GLAD_NAME = "isGlad";
  static inline const char* const ANIM_HARDDAY_NAME = "isHardDay";

  eng::Ref<eng::fx::Animator> animator;  // scene setting

  void MoveIn(std::function<void()> _callback);
  void MoveOut(std::function<void()> _callback);
  void PlayGladAnim();
  void PlayHardDayAnim();

 private:
  void SetFlag(const char* name, bool value);
};
