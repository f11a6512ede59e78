#pragma once
#include "platform/engine/ColorTarget.h"
#include "platform/engine/Component.h"

namespace content {

// A colour on a screen object that only keeps what it is given.
class ColorHolder : public eng::Component, public eng::ColorTarget {
 public:
  glm::vec4 GetColor() const override { return color_; }
  void SetColor(const glm::vec4& rgba) override { color_ = rgba; }

 private:
  glm::vec4 color_{1.0f};
};

}  // namespace content
