#include "tween/TweenPosition.h"

#include <glm/common.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

// The game clock: what a scene's time would show, stopping with the time scale.
double TweenPosition::Now() const { return engine().clock().time(); }

void TweenPosition::Start() {
  if (m_PlayOnAwake) Play();
}

void TweenPosition::Play() {
  startTime = Now();
  m_PlayState = State::Play;
}

void TweenPosition::Play(const glm::vec3& start, const glm::vec3& end, float tweenTime, float delay) {
  m_StartPosition = start;
  m_EndPosition = end;
  m_TweenTime = tweenTime;
  m_Delay = delay;
  Play();
}

void TweenPosition::Pause() {
  if (m_PlayState == State::Play) m_PlayState = State::Pause;
}

void TweenPosition::Resume() {
  if (m_PlayState == State::Pause) m_PlayState = State::Play;
}

void TweenPosition::Update() {
  if (m_PlayState != State::Play) return;
  const double now = Now();
  if (now < startTime + m_Delay) return;
  // A zero time ends at once rather than dividing by zero.
  const double t = m_TweenTime > 0.0f ? (now - startTime - m_Delay) / m_TweenTime : 2.0;
  if (t > 1.0) {
    transform().SetLocalPosition(m_EndPosition);
    m_PlayState = State::Stop;
    eng::Log::Info("TweenEnd");
  }
  transform().SetLocalPosition(glm::mix(m_StartPosition, m_EndPosition, static_cast<float>(glm::clamp(t, 0.0, 1.0))));
}
