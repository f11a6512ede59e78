#pragma once
#include "platform/engine/Component.h"

// Keeps the hand's catch zone spinning about its vertical axis, 3 degrees a
// frame (per frame, not per second).
class PenCatchHandColliderRotate : public eng::Component {
 public:
  float angleY = 0.0f;
  void Start() override { angleY = 0.0f; }
  void Update() override;
};
