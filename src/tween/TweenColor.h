#pragma once
// Fades the colour of one sprite (anything with a colour) from a start to an
// end colour, straight, over a time after a delay, on the game clock.
#include <glm/vec4.hpp>

#include "platform/engine/Ref.h"
#include "tween/SimpleTween.h"

namespace eng {
class ColorTarget;
}

class TweenColor : public SimpleTween {
 public:
  // The sprite whose colour is set: a component that is a colour target.
  void SetTarget(eng::Component* target);
  eng::ColorTarget* target() const;

  glm::vec4 m_StartColor{1.0f};
  glm::vec4 m_EndColor{1.0f};

  void Play() override;
  void Play(const glm::vec4& start, const glm::vec4& end, float tweenTime, float delay);

 protected:
  void Apply(float t) override;

 private:
  eng::Ref<eng::Component> m_target;
};
