#include "cutfood/ColliderPoints.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>

namespace cutfood {
namespace {

constexpr int kSpread = 42;
constexpr int kDirections = kSpread + 6;

// The six axes (so the collider keeps the food's box), then a Fibonacci
// spread over the sphere; the same for every food.
const std::array<glm::vec3, kDirections>& Directions() {
  static const std::array<glm::vec3, kDirections> dirs = [] {
    std::array<glm::vec3, kDirections> d{glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                         glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1)};
    const float golden = 3.14159265f * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < kSpread; ++i) {
      const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(kSpread);
      const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
      const float a = golden * static_cast<float>(i);
      d[static_cast<std::size_t>(6 + i)] = glm::vec3(r * std::cos(a), y, r * std::sin(a));
    }
    return d;
  }();
  return dirs;
}

}  // namespace

std::vector<glm::vec3> ConvexColliderPoints(const std::vector<glm::vec3>& positions) {
  if (positions.size() <= static_cast<std::size_t>(kDirections)) return positions;
  // The centre of the box, so the spread of directions is about the food.
  glm::vec3 lo = positions.front(), hi = lo;
  for (const glm::vec3& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec3 centre = (lo + hi) * 0.5f, size = glm::max(hi - lo, glm::vec3(1e-6f));
  std::vector<std::size_t> picked;
  picked.reserve(kDirections);
  for (const glm::vec3& dir : Directions()) {
    // Directions taken in the box's proportions, so a long, thin piece keeps
    // its sides as well as its ends.
    const glm::vec3 d = dir / size;
    std::size_t best = 0;
    float bestDot = -1e30f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const float dot = glm::dot(positions[i] - centre, d);
      if (dot > bestDot) {
        bestDot = dot;
        best = i;
      }
    }
    picked.push_back(best);
  }
  std::sort(picked.begin(), picked.end());
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  std::vector<glm::vec3> out;
  out.reserve(picked.size());
  for (const std::size_t i : picked) out.push_back(positions[i]);
  return out;
}

}  // namespace cutfood
