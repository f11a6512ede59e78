/*
 * Writes a straight blend of two stored positions to the object's own transform; the four-argument
 * Play fills the fields before it calls the one without arguments.
 */
#include "tween/TweenPosition.h"

#include <glm/common.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void TweenPosition::Play(const glm::vec3& start, const glm::vec3& end, float tweenTime, float delay) {
  m_StartPosition = start;
  m_EndPosition = end;
  m_TweenTime = tweenTime;
  m_Delay = delay;
  Play();
}

// mix does not clamp, so a t outside 0..1 moves the object past either end.
void TweenPosition::Apply(float t) { transform().SetLocalPosition(glm::mix(m_StartPosition, m_EndPosition, t)); }

void TweenPosition::OnEnd() { eng::Log::Info("TweenEnd"); }
