/*
 * Fades the colour of a target component by mixing start and end colour at the progress
 * SimpleTween supplies.
 */
#include "tween/TweenColor.h"

#include <glm/common.hpp>

#include "platform/engine/ColorTarget.h"
#include "platform/engine/Log.h"

// A component without a colour is refused with a warning, and the previous target is dropped too.
void TweenColor::SetTarget(eng::Component* target) {
  if (target && !dynamic_cast<eng::ColorTarget*>(target)) {
    eng::Log::Warning("TweenColor: " + target->name() + " has no colour to fade");
    target = nullptr;
  }
  m_target = target ? target->SelfRef() : eng::Ref<eng::Component>();
}

// Looked up on each use, so Apply does nothing once the target is gone.
eng::ColorTarget* TweenColor::target() const { return dynamic_cast<eng::ColorTarget*>(m_target.Get()); }

void TweenColor::Play() {
  SimpleTween::Play();
  SetEnabled(true);
}

void TweenColor::Play(const glm::vec4& start, const glm::vec4& end, float tweenTime, float delay) {
  m_StartColor = start;
  m_EndColor = end;
  m_TweenTime = tweenTime;
  m_Delay = delay;
  Play();
}

void TweenColor::Apply(float t) {
  if (eng::ColorTarget* color = target()) color->SetColor(glm::mix(m_StartColor, m_EndColor, t));
}
