#pragma once
// Turns its effect to a random angle on each axis before its first frame, so
// repeated effects do not look stamped out.
#include "platform/engine/Component.h"

class ParticleSystemRotation : public eng::Component {
 public:
  void Start() override;
};
