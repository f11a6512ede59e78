#pragma once
// Fades the colour of one sprite (anything with a colour) from a start to an
// end colour, straight, over a time after a delay, on the game clock. Starts
// by itself when m_PlayOnAwake is set, or by Play; Pause and Resume hold it,
// but the clock goes on: paused time is skipped, not made up.
#include <glm/vec4.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class ColorTarget;
}

class TweenColor : public eng::Component {
 public:
  enum class State { Stop = 0, Play = 1, Pause = 2 };

  // The sprite whose colour is set: a component that is a colour target.
  void SetTarget(eng::Component* target);
  eng::ColorTarget* target() const;

  glm::vec4 m_StartColor{1.0f};
  glm::vec4 m_EndColor{1.0f};
  float m_TweenTime = 1.0f;
  float m_Delay = 0.0f;
  bool m_PlayOnAwake = false;
  State m_PlayState = State::Stop;
  double startTime = 0.0;

  void Play();
  void Play(const glm::vec4& start, const glm::vec4& end, float tweenTime, float delay);
  void Pause();
  void Resume();

  void Start() override;
  void Update() override;

 private:
  double Now() const;
  eng::Ref<eng::Component> m_target;
};
