/*
 * Drives a run from the game clock: Play marks the start, and Update derives the progress from the
 * time since then and hands it to the subclass through Apply.
 */
#include "tween/SimpleTween.h"

#include <algorithm>

#include "platform/engine/Engine.h"

double SimpleTween::Now() const { return engine().clock().time(); }

void SimpleTween::Start() {
  if (m_PlayOnAwake) Play();
}

void SimpleTween::Play() {
  startTime = Now();
  m_PlayState = State::Play;
}

void SimpleTween::Pause() {
  if (m_PlayState == State::Play) m_PlayState = State::Pause;
}

void SimpleTween::Resume() {
  if (m_PlayState == State::Pause) m_PlayState = State::Play;
}

void SimpleTween::Update() {
  if (m_PlayState != State::Play) return;
  const double now = Now();
  if (now < startTime + m_Delay) return;
  // A zero time ends at once rather than dividing by zero.
  const double t = m_TweenTime > 0.0f ? (now - startTime - m_Delay) / m_TweenTime : 2.0;
  if (t > 1.0) {
    Apply(1.0f);
    m_PlayState = State::Stop;
    OnEnd();
  }
  Apply(static_cast<float>(std::clamp(t, 0.0, 1.0)));
}
