#pragma once
// Pauses its particle system a little before the end of its duration, so
// the last sparks hang in place instead of dying out.
#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

class AutoStopParticleSystem : public eng::Component {
 public:
  static constexpr float STOP_BEFORE_END = 0.2f;
  void Start() override;

 private:
  eng::Sequence _AutoStop(float wait);
};
