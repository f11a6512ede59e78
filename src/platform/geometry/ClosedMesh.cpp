/*
 * Checks closure by counting: vertices become numbered points by exact position, triangles become
 * three directed edges between those points, and sorting brings all runs of one edge together so
 * that opposite runs cancel. The mesh is only read, and no state survives the call.
 */
#include "platform/geometry/ClosedMesh.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace eng {

namespace {

struct PositionKey {
  std::uint32_t x, y, z;
  bool operator<(const PositionKey& o) const { return x != o.x ? x < o.x : (y != o.y ? y < o.y : z < o.z); }
};

std::uint32_t Bits(float f) {
  if (f == 0.0f) f = 0.0f;  // -0 and +0 are one place
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

}  // namespace

EdgeBalance CheckEdgeBalance(const MeshData& mesh) {
  EdgeBalance result;
  const std::size_t n = mesh.positions.size();
  std::map<PositionKey, std::uint32_t> places;
  std::vector<std::uint32_t> place(n);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3& p = mesh.positions[i];
    // The map's size is read before the insertion, so a new position gets the next free number and
    // a repeated one keeps its first: positions A, B, A become 0, 1, 0.
    place[i] = places.emplace(PositionKey{Bits(p.x), Bits(p.y), Bits(p.z)}, static_cast<std::uint32_t>(places.size()))
                   .first->second;
  }
  // Each undirected edge once, with +1 for every run low-to-high, -1 for every run back.
  std::vector<std::pair<std::uint64_t, int>> runs;
  runs.reserve(mesh.indices.size());
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::uint32_t c[3];
    bool inRange = true;
    for (int k = 0; k < 3; ++k) {
      if (mesh.indices[t + k] >= n) inRange = false;
      else c[k] = place[mesh.indices[t + k]];
    }
    // One bad index adds a single unmatched edge for the whole triangle, enough to make Closed()
    // false.
    if (!inRange) {
      ++result.unmatchedEdges;
      continue;
    }
    if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) {
      ++result.collapsedTriangles;
      continue;
    }
    ++result.triangles;
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t a = c[k], b = c[(k + 1) % 3];
      // The smaller point fills the high half, so 2 to 5 and 5 to 2 share a key and add +1 and -1.
      runs.emplace_back(a < b ? (std::uint64_t(a) << 32 | b) : (std::uint64_t(b) << 32 | a), a < b ? 1 : -1);
    }
  }
  std::sort(runs.begin(), runs.end());
  for (std::size_t i = 0; i < runs.size();) {
    int sum = 0;
    std::size_t j = i;
    for (; j < runs.size() && runs[j].first == runs[i].first; ++j) sum += runs[j].second;
    if (sum != 0) ++result.unmatchedEdges;
    i = j;
  }
  return result;
}

}  // namespace eng
