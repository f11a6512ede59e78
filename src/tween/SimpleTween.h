#pragma once
// What the simple colour and position tweens share: a straight run from a
// start to an end over a time after a delay, on the game clock. It starts by
// itself when m_PlayOnAwake is set, or by Play; Pause and Resume hold it, but
// the clock goes on: paused time is skipped, not made up.
#include "platform/engine/Component.h"

class SimpleTween : public eng::Component {
 public:
  enum class State { Stop = 0, Play = 1, Pause = 2 };

  float m_TweenTime = 1.0f;
  float m_Delay = 0.0f;
  bool m_PlayOnAwake = false;
  State m_PlayState = State::Stop;
  double startTime = 0.0;

  virtual void Play();
  void Pause();
  void Resume();

  void Start() override;
  void Update() override;

 protected:
  // Sets the value at t in [0, 1] of the run.
  virtual void Apply(float t) = 0;
  // The run has reached its end (after the end value was applied).
  virtual void OnEnd() {}
  // The game clock: what a scene's time would show, stopping with the time scale.
  double Now() const;
};
