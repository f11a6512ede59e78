#pragma once
// A plane as the points x with dot(normal, x) = distance; normal is unit
// length. The side the normal points to is the positive side.
#include <cmath>

#include <glm/glm.hpp>

namespace eng {

struct Plane {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  Plane() = default;
  // A zero normal gives the degenerate plane whose normal is zero; callers
  // that take outside planes check IsValid() first.
  // The normal is first scaled by its largest component, so very small or
  // very large normals neither vanish nor overflow when squared.
  Plane(const glm::vec3& n, float d) {
    const float largest = glm::max(glm::max(glm::abs(n.x), glm::abs(n.y)), glm::abs(n.z));
    if (!(largest > 0.0f) || !std::isfinite(largest)) {
      normal = glm::vec3(0.0f);
      distance = 0.0f;
      return;
    }
    const glm::vec3 scaled = n / largest;
    const float len = glm::length(scaled);
    normal = scaled / len;
    distance = d / largest / len;
  }
  static Plane FromNormalAndPoint(const glm::vec3& n, const glm::vec3& point) {
    Plane p(n, 0.0f);
    p.distance = glm::dot(p.normal, point);
    return p;
  }
  static Plane FromPoints(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return FromNormalAndPoint(glm::cross(b - a, c - a), a);
  }

  bool IsValid() const { return glm::dot(normal, normal) > 0.0f; }
  float SignedDistance(const glm::vec3& p) const { return glm::dot(normal, p) - distance; }
  // +1 on the side the normal points to, -1 behind, 0 within tolerance of the plane.
  int Side(const glm::vec3& p, float tolerance = 0.0f) const {
    const float d = SignedDistance(p);
    return d > tolerance ? 1 : (d < -tolerance ? -1 : 0);
  }
  Plane Flipped() const {
    Plane p;
    p.normal = -normal;
    p.distance = -distance;
    return p;
  }
};

}  // namespace eng
