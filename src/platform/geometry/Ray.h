#pragma once
// A half line from an origin along a direction: a touch turned into the
// world by a camera, a physics ray cast.
#include <glm/glm.hpp>

namespace eng {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
