/*
 * Skins a row of rings into one closed, indexed surface. The row is first put in order, so that it
 * has a pole at each end and none between; then each ring's vertices are written, and last the
 * neighbouring rings are joined through the recorded start indices. The joining step relies on
 * that order, since it expects at most one pole in a pair.
 */
#include "platform/geometry/RingSweep.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/geometry/ShapeProblems.h"

namespace eng {

MeshData SweepRings(const std::vector<Ring>& input, int sides, float phase) {
  MeshData mesh;
  if (sides < 3) sides = 3;
  // Inner rings never collapse to a point: a pole there would pinch the surface.
  std::vector<Ring> rings;
  rings.reserve(input.size() + 2);
  for (std::size_t i = 0; i < input.size(); ++i) {
    // Position is judged in the input row, so a second pole next to an end pole is dropped too.
    if (input[i].IsPole() && i != 0 && i + 1 != input.size()) {
      ReportShapeProblem(ShapeProblemLevel::Warning, "SweepRings: a pole inside the row is skipped");
      continue;
    }
    rings.push_back(input[i]);
  }
  if (rings.size() < 2 || (rings.size() == 2 && rings[0].IsPole() && rings[1].IsPole())) {
    ReportShapeProblem(ShapeProblemLevel::Error, "SweepRings: a surface needs two rings that are not both poles");
    return mesh;
  }
  // Open ends get a flat disc: a pole at the ring's centre.
  if (!rings.front().IsPole()) {
    // The cap keeps the ring's centre, so the disc is flat and shares the rim's vertices.
    Ring cap = rings.front();
    cap.radiusU = cap.radiusV = 0.0f;
    rings.insert(rings.begin(), cap);
  }
  if (!rings.back().IsPole()) {
    Ring cap = rings.back();
    cap.radiusU = cap.radiusV = 0.0f;
    rings.push_back(cap);
  }

  const auto n = static_cast<std::uint32_t>(sides);
  // Poles take one vertex and other rings n, so starts can't be computed as r * n: two open rings
  // of 4 sides start at 0, 1, 5, 9 once capped.
  std::vector<std::uint32_t> first(rings.size());  // index of each ring's first vertex
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const Ring& ring = rings[r];
    first[r] = static_cast<std::uint32_t>(mesh.positions.size());
    if (ring.IsPole()) {
      mesh.positions.push_back(ring.centre);
      continue;
    }
    for (int s = 0; s < sides; ++s) {
      const float a = phase + glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(sides);
      mesh.positions.push_back(ring.centre + ring.u * (ring.radiusU * std::cos(a)) +
                              ring.v * (ring.radiusV * std::sin(a)));
    }
  }
  auto& t = mesh.indices;
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    const std::uint32_t a0 = first[r], b0 = first[r + 1];
    for (std::uint32_t s = 0; s < n; ++s) {
      const std::uint32_t s1 = (s + 1) % n;
      // A pole has no second vertex to step to, so each side gets one triangle instead of two.
      if (rings[r].IsPole()) {
        t.insert(t.end(), {a0, b0 + s1, b0 + s});
      } else if (rings[r + 1].IsPole()) {
        t.insert(t.end(), {a0 + s, a0 + s1, b0});
      } else {
        t.insert(t.end(), {a0 + s, a0 + s1, b0 + s});
        t.insert(t.end(), {a0 + s1, b0 + s1, b0 + s});
      }
    }
  }
  return mesh;
}

}  // namespace eng
