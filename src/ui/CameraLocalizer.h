#pragma once
// The background colour of a camera by language.
#include <glm/vec4.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"

class CameraLocalizer : public ComponentExtension {
 public:
  glm::vec4 m_JapaneseColor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 m_EnglishColor{0.0f, 0.0f, 0.0f, 1.0f};

  void Start() override;
  // The language's colour as the camera's background.
  void UpdateColor();
  void SetBackColor(const glm::vec4& _color);

 private:
  eng::Camera* Cam();
  eng::Ref<eng::Camera> m_Camera;
};
