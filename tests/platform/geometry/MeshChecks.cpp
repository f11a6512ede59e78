/*
 * Splits a mesh into connected shells and measures the signed volume of each, then turns the first
 * problem found into a message for a failing test.
 */
#include "MeshChecks.h"

#include <map>
#include <numeric>

#include "platform/geometry/MeshClosure.h"
#include "platform/geometry/MeshWeld.h"

namespace eng::shape_checks {

// Welds points within 1e-5, then joins the corners of each triangle by union-find, so shells are
// found even where faces have their own copies of shared vertices.
std::vector<float> ShellVolumes(const MeshData& mesh) {
  std::uint32_t points = 0;
  const std::vector<std::uint32_t> id = WeldMap(mesh.positions, 1e-5f, points);
  std::vector<std::uint32_t> parent(points);
  std::iota(parent.begin(), parent.end(), 0u);
  const auto root = [&](std::uint32_t a) {
    while (parent[a] != a) a = parent[a] = parent[parent[a]];
    return a;
  };
  const auto& t = mesh.indices;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    parent[root(id[t[i]])] = root(id[t[i + 1]]);
    parent[root(id[t[i + 1]])] = root(id[t[i + 2]]);
  }
  std::map<std::uint32_t, double> volume;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const auto& v = mesh.positions;
    // Signed volume of the tetrahedron from the origin to this triangle; the sum over a closed
    // shell is its volume, negative when it faces inwards.
    volume[root(id[t[i]])] += static_cast<double>(glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]]))) / 6.0;
  }
  std::vector<float> out;
  for (const auto& [shell, vol] : volume) out.push_back(static_cast<float>(vol));
  return out;
}

std::string ShapeProblems(const MeshData& mesh) {
  // Validity goes first because the later steps index the arrays, and closure before volumes,
  // which mean little for an open shell.
  if (!mesh.IsValid()) return "invalid arrays";
  if (mesh.indices.empty()) return "no triangles";
  const ClosureReport c = CheckClosure(mesh);
  if (!c.closed())
    return "not closed: " + std::to_string(c.openEdges) + " open, " + std::to_string(c.overusedEdges) +
           " overused of " + std::to_string(c.edges) + " edges, " + std::to_string(c.degenerateTriangles) +
           " degenerate triangles";
  const std::vector<float> shells = ShellVolumes(mesh);
  for (std::size_t i = 0; i < shells.size(); ++i)
    if (!(shells[i] > 0.0f))
      return "shell " + std::to_string(i) + " of " + std::to_string(shells.size()) + " has volume " +
             std::to_string(shells[i]);
  return {};
}

}  // namespace eng::shape_checks
