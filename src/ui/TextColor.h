#pragma once
// Colours the renderer of its object (a text, a mesh's own material) at creation.
#include <glm/vec4.hpp>

#include "core/ComponentExtension.h"

class TextColor : public ComponentExtension {
 public:
  glm::vec4 mColor{1.0f};

  void Awake() override;
};
