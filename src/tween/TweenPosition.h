#pragma once
// Moves its own object's local position from a start to an end, straight,
// over a time after a delay, on the game clock; writes "TweenEnd" when done.
#include <glm/vec3.hpp>

#include "tween/SimpleTween.h"

class TweenPosition : public SimpleTween {
 public:
  glm::vec3 m_StartPosition{0.0f};
  glm::vec3 m_EndPosition{0.0f};

  using SimpleTween::Play;
  void Play(const glm::vec3& start, const glm::vec3& end, float tweenTime, float delay);

 protected:
  void Apply(float t) override;
  void OnEnd() override;
};
