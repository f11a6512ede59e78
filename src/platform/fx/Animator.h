#pragma once
// An animation player on a scene object: named states and boolean parameters.
// It keeps what it was asked to play so that game code and tests can read it;
// drawing the motion is up to the renderer's components that watch it.
#include <map>
#include <string>

#include "platform/engine/Component.h"

namespace eng::fx {

class Animator : public Component {
 public:
  void Play(const std::string& state);
  const std::string& currentState() const { return state_; }
  float stateTime() const { return stateTime_; }
  int playCount() const { return playCount_; }

  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;

  void Update() override;

 private:
  std::string state_;
  float stateTime_ = 0.0f;
  int playCount_ = 0;
  std::map<std::string, bool> bools_;
};

}  // namespace eng::fx
