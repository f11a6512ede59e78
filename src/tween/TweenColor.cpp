#include "tween/TweenColor.h"

#include <glm/common.hpp>

#include "platform/engine/ColorTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

void TweenColor::SetTarget(eng::Component* target) {
  if (target && !dynamic_cast<eng::ColorTarget*>(target)) {
    eng::Log::Warning("TweenColor: " + target->name() + " has no colour to fade");
    target = nullptr;
  }
  m_target = target ? target->SelfRef() : eng::Ref<eng::Component>();
}

eng::ColorTarget* TweenColor::target() const { return dynamic_cast<eng::ColorTarget*>(m_target.Get()); }

// The game clock: what a scene's time would show, stopping with the time scale.
double TweenColor::Now() const { return engine().clock().time(); }

void TweenColor::Start() {
  if (m_PlayOnAwake) Play();
}

void TweenColor::Play() {
  startTime = Now();
  m_PlayState = State::Play;
  SetEnabled(true);
}

void TweenColor::Play(const glm::vec4& start, const glm::vec4& end, float tweenTime, float delay) {
  m_StartColor = start;
  m_EndColor = end;
  m_TweenTime = tweenTime;
  m_Delay = delay;
  Play();
}

void TweenColor::Pause() {
  if (m_PlayState == State::Play) m_PlayState = State::Pause;
}

void TweenColor::Resume() {
  if (m_PlayState == State::Pause) m_PlayState = State::Play;
}

void TweenColor::Update() {
  if (m_PlayState != State::Play) return;
  const double now = Now();
  if (now < startTime + m_Delay) return;
  // A zero time ends at once rather than dividing by zero.
  const double t = m_TweenTime > 0.0f ? (now - startTime - m_Delay) / m_TweenTime : 2.0;
  eng::ColorTarget* color = target();
  if (t > 1.0) {
    if (color) color->SetColor(m_EndColor);
    m_PlayState = State::Stop;
  }
  if (color) color->SetColor(glm::mix(m_StartColor, m_EndColor, static_cast<float>(glm::clamp(t, 0.0, 1.0))));
}
