#pragma once
// An axis-aligned box by centre and half size: what colliders report as
// their extent and what sprites, texts and meshes report as the room they take.
#include <glm/glm.hpp>

namespace eng {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size on each axis

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }

  static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  static Bounds FromCenterAndSize(const glm::vec3& center, const glm::vec3& size) { return {center, size * 0.5f}; }

  bool Contains(const glm::vec3& p) const {
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
  // Grows the box just enough to take in `p`.
  void Encapsulate(const glm::vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }

  // The box around this one carried by a transform matrix (a local box in world space).
  Bounds Transformed(const glm::mat4& m) const {
    const glm::vec3 lo = min(), hi = max();
    glm::vec3 wlo(0.0f), whi(0.0f);
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
      const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
      wlo = i == 0 ? w : glm::min(wlo, w);
      whi = i == 0 ? w : glm::max(whi, w);
    }
    return FromMinMax(wlo, whi);
  }
};

}  // namespace eng
