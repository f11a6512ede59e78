/*
 * Composes placement matrices and turns 2-D profiles into meshes with eng::Lathe.
 */
#include "content/cutfood_models/ArtShapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/geometry/Lathe.h"

namespace content::cutfood_models {

glm::mat4 At(const glm::vec3& move, const glm::vec3& turnDegrees, const glm::vec3& scale) {
  // Each glm call multiplies on the right, so the last one acts first on a point. With scale 2, a
  // y turn of 90 and a move of (0, 1, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2),
  // then (0, 1, -2).
  glm::mat4 m = glm::translate(glm::mat4(1.0f), move);
  m = glm::rotate(m, glm::radians(turnDegrees.y), {0.0f, 1.0f, 0.0f});
  m = glm::rotate(m, glm::radians(turnDegrees.x), {1.0f, 0.0f, 0.0f});
  m = glm::rotate(m, glm::radians(turnDegrees.z), {0.0f, 0.0f, 1.0f});
  return glm::scale(m, scale);
}

eng::MeshData Cylinder(float radius, float height, int sides) {
  return eng::Lathe({{radius, 0.0f}, {radius, height}}, sides);
}

namespace {
// Both ends on the axis, so the lathe closes them with points, not discs.
std::vector<glm::vec2> OnAxis(std::vector<glm::vec2> profile) {
  // front() and back() need a point, so an empty profile returns early. A profile from (0.2, 0) to
  // (0.1, 1) gains (0, 0) before it and (0, 1) after it.
  if (profile.empty()) return profile;
  if (profile.front().x > 0.0f) profile.insert(profile.begin(), {0.0f, profile.front().y});
  if (profile.back().x > 0.0f) profile.push_back({0.0f, profile.back().y});
  return profile;
}
}  // namespace

eng::MeshData Turned(std::vector<glm::vec2> profile, int sides) { return eng::Lathe(OnAxis(std::move(profile)), sides); }

eng::MeshData TurnedOval(std::vector<glm::vec2> profile, float scaleX, float scaleZ, int sides) {
  return eng::Lathe(OnAxis(std::move(profile)), sides, 0.0f, scaleX, scaleZ);
}

}  // namespace content::cutfood_models
