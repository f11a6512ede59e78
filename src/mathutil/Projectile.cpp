/*
 * Closed-form motion under a constant pull g along -y: FallTime builds on TopHeight, and
 * VelocityToReach is PositionAt solved for the velocity.
 */
#include "mathutil/Projectile.h"

#include <cmath>

namespace mathutil {

float TopTime(float upSpeed, float g) { return g != 0.0f ? upSpeed / g : 0.0f; }

float TopHeight(float upSpeed, float startHeight, float g) {
  return g != 0.0f ? upSpeed * upSpeed / (2.0f * g) + startHeight : startHeight;
}

float FallTime(const glm::vec3& velocity, const glm::vec3& start, float groundHeight, float g) {
  if (g == 0.0f) return 0.0f;
  const float top = TopHeight(velocity.y, start.y, g);
  // drop is the squared speed on reaching groundHeight. With upward speed 10, g 10 and both
  // heights 0, top is 5, drop is 100 and the time is 1 + 1 = 2.
  const float drop = 2.0f * g * (top - groundHeight);
  return velocity.y / g + (drop > 0.0f ? std::sqrt(drop) / g : 0.0f);
}

glm::vec3 PositionAt(const glm::vec3& velocity, const glm::vec3& start, float time, float g) {
  return start + glm::vec3(velocity.x * time, velocity.y * time - 0.5f * g * time * time, velocity.z * time);
}

glm::vec3 VelocityToReach(const glm::vec3& start, const glm::vec3& target, float time, float g) {
  if (time == 0.0f) return glm::vec3(0.0f);
  return {(target.x - start.x) / time, (target.y - start.y + 0.5f * g * time * time) / time,
          (target.z - start.z) / time};
}

}  // namespace mathutil
