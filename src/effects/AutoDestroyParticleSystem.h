#pragma once
// Removes its effect object once its particle system's duration has passed.
#include "platform/engine/Component.h"

class AutoDestroyParticleSystem : public eng::Component {
 public:
  void Start() override;
};
