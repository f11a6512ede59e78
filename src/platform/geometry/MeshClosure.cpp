#include "platform/geometry/MeshClosure.h"

#include <unordered_map>

#include "platform/geometry/MeshWeld.h"

namespace eng {

ClosureReport CheckClosure(const MeshData& mesh, float weldTolerance) {
  ClosureReport report;
  if (!mesh.IsValid()) {
    report.openEdges = 1;
    return report;
  }
  std::uint32_t points = 0;
  const std::vector<std::uint32_t> id = WeldMap(mesh.positions, weldTolerance, points);
  // Directed edge a->b as one 64-bit key; how many triangles run along it.
  std::unordered_map<std::uint64_t, int> directed;
  const auto key = [](std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; };
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t c[3] = {id[mesh.indices[t]], id[mesh.indices[t + 1]], id[mesh.indices[t + 2]]};
    if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) {
      ++report.degenerateTriangles;
      continue;
    }
    for (int k = 0; k < 3; ++k) ++directed[key(c[k], c[(k + 1) % 3])];
  }
  for (const auto& [edge, uses] : directed) {
    const auto a = static_cast<std::uint32_t>(edge >> 32), b = static_cast<std::uint32_t>(edge & 0xffffffffu);
    const auto back = directed.find(key(b, a));
    const int backUses = back == directed.end() ? 0 : back->second;
    // Count each undirected edge once, from its smaller end (or from the
    // only direction that exists).
    if (backUses > 0 && a > b) continue;
    ++report.edges;
    if (uses > 1 || backUses > 1)
      ++report.overusedEdges;
    else if (backUses == 0)
      ++report.openEdges;
  }
  return report;
}

}  // namespace eng
