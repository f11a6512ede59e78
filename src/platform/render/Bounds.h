#pragma once
// An axis-aligned box by centre and size, the way sprites, texts and meshes
// report how much room they take.
#include <algorithm>

#include <glm/glm.hpp>

namespace eng::render {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};

  glm::vec3 min() const { return center - size * 0.5f; }
  glm::vec3 max() const { return center + size * 0.5f; }
  glm::vec3 extents() const { return size * 0.5f; }

  static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) { return {(lo + hi) * 0.5f, hi - lo}; }

  void Encapsulate(const glm::vec3& p) {
    const glm::vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
    *this = FromMinMax(lo, hi);
  }
  bool Contains(const glm::vec3& p) const {
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }

  // The world box around this local box carried by a transform matrix.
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

}  // namespace eng::render
