#pragma once
// Projectile motion under a downward pull g (a positive magnitude along -y),
// shared by CalcManager and SystemCalc, which differ only in how they are
// given g. A height the body never reaches, a zero time or a zero gravity
// give the nearest sound answer instead of a division by zero.
#include <glm/glm.hpp>

namespace mathutil {

float TopTime(float upSpeed, float g);
float TopHeight(float upSpeed, float startHeight, float g);
float FallTime(const glm::vec3& velocity, const glm::vec3& start, float groundHeight, float g);
glm::vec3 PositionAt(const glm::vec3& velocity, const glm::vec3& start, float time, float g);
glm::vec3 VelocityToReach(const glm::vec3& start, const glm::vec3& target, float time, float g);

}  // namespace mathutil
