#pragma once
// Anything on a scene object that has a colour (sprites, texts, meshes):
// colour tweens and fades drive it without knowing which renderer it is.
#include <glm/vec4.hpp>

namespace eng {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual glm::vec4 GetColor() const = 0;
  virtual void SetColor(const glm::vec4& rgba) = 0;
};

}  // namespace eng
