/*
 * Play restarts the state's time, even for the state already playing; Update adds frame time.
 */
#include "platform/fx/Animator.h"

#include "platform/engine/Engine.h"

namespace eng::fx {

void Animator::Play(const std::string& state) {
  state_ = state;
  stateTime_ = 0.0f;
  ++playCount_;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  // A name never set reads as false.
  return it != bools_.end() && it->second;
}

void Animator::Update() { stateTime_ += engine().clock().deltaTime(); }

}  // namespace eng::fx
