#pragma once
// The plane that holds two rays: what a camera sees of a line drawn across
// the screen. Each end of the swipe gives a camera ray; the knife's plane is
// the one through both, so everything drawn under the line is cut.
#include <glm/glm.hpp>

#include "platform/geometry/Plane.h"
#include "platform/geometry/Ray.h"

namespace eng {

// Rays from one eye (a perspective camera) give the normal
// cross(directionA, directionB); parallel rays (an orthographic camera) give
// cross(directionA, originB - originA). The plane passes through originA.
// Rays that span no plane (parallel and on one line, or a zero direction)
// give the invalid plane: check IsValid().
Plane PlaneThroughRays(const glm::vec3& originA, const glm::vec3& directionA, const glm::vec3& originB,
                       const glm::vec3& directionB);
inline Plane PlaneThroughRays(const Ray& a, const Ray& b) {
  return PlaneThroughRays(a.origin, a.direction, b.origin, b.direction);
}

}  // namespace eng
