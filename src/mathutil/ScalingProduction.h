#pragma once
// Makes an object pulse in size: its rest scale plus a sine of the time times
// an amplitude per axis.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

class ScalingProduction : public eng::Component {
 public:
  // Scene settings.
  float mScalingSpeed = 1.0f;       // radians of the sine per second
  glm::vec3 mScalingSize{0.1f};     // amplitude per axis

  glm::vec3 mDefScale{1.0f};
  float mScalingTime = 0.0f;

  void Start() override;
  void Update() override;
};
