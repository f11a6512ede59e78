#include "platform/geometry/PlaneThroughRays.h"

#include <algorithm>
#include <cmath>

namespace eng {

Plane PlaneThroughRays(const glm::vec3& originA, const glm::vec3& directionA, const glm::vec3& originB,
                       const glm::vec3& directionB) {
  const glm::dvec3 a(directionA), b(directionB);
  const double la = glm::length(a), lb = glm::length(b);
  if (!(la > 0.0) || !(lb > 0.0) || !std::isfinite(la) || !std::isfinite(lb)) return Plane(glm::vec3(0.0f), 0.0f);
  glm::dvec3 n = glm::cross(a / la, b / lb);
  // Rays closer to parallel than this (about 0.006 degrees) are taken as
  // parallel, the plane then coming from the line between their origins.
  if (glm::length(n) < 1e-7) {
    const glm::dvec3 between = glm::dvec3(originB) - glm::dvec3(originA);
    n = glm::cross(a / la, between);
    if (!(glm::length(n) > 1e-12 * std::max(1.0, glm::length(between)))) return Plane(glm::vec3(0.0f), 0.0f);
  }
  n = glm::normalize(n);
  Plane plane;
  plane.normal = glm::vec3(n);
  plane.distance = static_cast<float>(glm::dot(n, glm::dvec3(originA)));
  return plane;
}

}  // namespace eng
