#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/fx/Animator.h"

// Plays an object's animations by state name, optionally one at start.
class AnimationController : public eng::Component {
 public:
  eng::fx::Animator* mAnimator = nullptr;  // fetched from the same object on creation
  bool m_PlayOnStart = false;
  std::string m_DefaultAnimation;

  void Awake() override;
  void Start() override;
  void Play(const std::string& _motion);
};
