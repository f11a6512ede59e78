#pragma once
// The light of a 3-D scene: parallel rays along its object's forward. Lit
// materials take the first enabled one (or a soft light from above and in
// front when there is none) plus the ambient colour.
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace eng::render {

class DirectionalLight : public Component {
 public:
  glm::vec3 color{1.0f};
  float intensity = 1.0f;

  // The direction its rays travel.
  glm::vec3 direction() const;

  // Light that reaches every face.
  static inline glm::vec3 ambientColor{0.35f, 0.35f, 0.4f};
};

}  // namespace eng::render
