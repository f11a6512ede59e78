#pragma once
// Makes a picture pop in when its object comes alive: its local scale grows
// from `fromScale` to its own scale over `duration` seconds of game time,
// overshooting a little at the end (the grade words of the result).
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

class PopInScale : public eng::Component {
 public:
  float fromScale = 0.3f;
  float duration = 0.25f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  glm::vec3 restScale_{1.0f};
  float time_ = 0.0f;
};
