#pragma once
// Scales the start size of every particle system on its object and below it.
#include "platform/engine/Component.h"

class ParticleScaler : public eng::Component {
 public:
  void SetStartSize(float _scale);
};
