#pragma once
// Moves its own object's local position from a start to an end, straight,
// over a time after a delay, on the game clock; writes "TweenEnd" when done.
// Starts by itself when m_PlayOnAwake is set, or by Play; Pause and Resume
// hold it, but the clock goes on: paused time is skipped, not made up.
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

class TweenPosition : public eng::Component {
 public:
  enum class State { Stop = 0, Play = 1, Pause = 2 };

  glm::vec3 m_StartPosition{0.0f};
  glm::vec3 m_EndPosition{0.0f};
  float m_TweenTime = 1.0f;
  float m_Delay = 0.0f;
  bool m_PlayOnAwake = false;
  State m_PlayState = State::Stop;
  double startTime = 0.0;

  void Play();
  void Play(const glm::vec3& start, const glm::vec3& end, float tweenTime, float delay);
  void Pause();
  void Resume();

  void Start() override;
  void Update() override;

 private:
  double Now() const;
};
