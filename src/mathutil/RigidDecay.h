#pragma once
// Damps a rigid body in steps: every DECAY_INTERVAL seconds its velocity is
// divided by DECAY_VELOCITY and its spin by twice that, optionally only while
// it is slow enough.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Rigidbody;
}

class RigidDecay : public eng::Component {
 public:
  // Scene settings.
  bool IS_DECAY_ROT_ONLY = false;
  float DECAY_EFFECTIVE_VELOCITY = -1.0f;  // damp only at this speed or below; -1 or less: always
  float DECAY_VELOCITY = 1.0f;             // divisor; becomes its inverse in Setup
  float DECAY_INTERVAL = 0.1f;
  eng::Ref<eng::Rigidbody> rigidbody;      // its own when not set

  // Runs before the first frame; each call inverts DECAY_VELOCITY again.
  void Setup();
  void Start() override { Setup(); }
  void Update() override;

  float DecayInterval() const { return mDecayInterval; }

 private:
  float mDecayInterval = 0.0f;
};
