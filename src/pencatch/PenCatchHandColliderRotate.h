#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

// Keeps the hand's catch zone spinning about its vertical axis, 3 degrees a
// frame (per frame, not per second).
class PenCatchHandColliderRotate : public eng::Component {
 public:
  float angleY = 0.0f;
  void Start() override;
  void Update() override;

 private:
  // The zone's own tilt and roll, read once: only the turn changes each frame,
  // so the rotation is rebuilt from these rather than read back as angles.
  glm::vec3 restAngles_{0.0f};
};
