#pragma once
// Draws the eye to an object (a button to press next) by making its sprites
// pulse between 1 and 1.12 times their size; a press pauses the pulse briefly.
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ObjectStress : public eng::Component {
 public:
  static constexpr float STRESS_SPEED = 2.0f;
  static constexpr float STRESS_SCALE = 1.2f;
  static constexpr float PRESS_PAUSE = 0.2f;

  bool isAvailable = true;
  std::vector<eng::Ref<eng::GameObject>> mSprite;  // scene setting

  void Awake() override;
  void Update() override;
  void ResetScale();
  void SetStress(bool _isSet) { isAvailable = _isSet; }

 private:
  void ApplyScale(float factor);

  std::vector<glm::vec3> mBaseScale;
  float mTime = 0.0f;
  float mPressPause = 0.0f;
};
