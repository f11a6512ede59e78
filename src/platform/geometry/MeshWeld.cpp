/*
 * Merges mesh points that lie close together, then gives the mesh shading normals that stay smooth
 * over gentle bends and split at creases. Welding numbers the distinct points and rewrites the
 * triangles in those numbers. The crease step finds the faces round a point by shared index alone,
 * so welding has to come first for neighbouring faces to blend. Both steps replace the mesh's
 * arrays in place and leave it without uvs and colours.
 */
#include "platform/geometry/MeshWeld.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Numbers run from 0 in order of x, not of input. A match passes its number on, so with tolerance
// 1, points at x = 0, 0.8 and 1.6 (same y and z) all get 0.
std::vector<std::uint32_t> WeldMap(const std::vector<glm::vec3>& positions, float tolerance, std::uint32_t& count) {
  // Sorted along x, a point's matches are among the few just before it.
  std::vector<std::uint32_t> order(positions.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  // Stable, so points with equal x keep their input order and the numbering is repeatable.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return positions[a].x < positions[b].x; });
  std::vector<std::uint32_t> map(positions.size());
  count = 0;
  for (std::size_t s = 0; s < order.size(); ++s) {
    const glm::vec3& p = positions[order[s]];
    bool found = false;
    for (std::size_t t = s; t-- > 0;) {
      const glm::vec3& q = positions[order[t]];
      // Going back, the gap in x only grows, so nothing earlier can match either.
      if (p.x - q.x > tolerance) break;
      if (std::abs(p.y - q.y) <= tolerance && std::abs(p.z - q.z) <= tolerance) {
        map[order[s]] = map[order[t]];
        found = true;
        break;
      }
    }
    if (!found) map[order[s]] = count++;
  }
  return map;
}

void WeldVertices(MeshData& mesh, float tolerance) {
  std::uint32_t count = 0;
  const std::vector<std::uint32_t> map = WeldMap(mesh.positions, tolerance, count);
  std::vector<glm::vec3> welded(count);
  // Where several points merge, the last one in the input gives the position.
  for (std::size_t i = 0; i < map.size(); ++i) welded[map[i]] = mesh.positions[i];
  std::vector<std::uint32_t> triangles;
  triangles.reserve(mesh.indices.size());
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = map[mesh.indices[t]], b = map[mesh.indices[t + 1]], c = map[mesh.indices[t + 2]];
    // Compared after welding, so a sliver whose corners merged goes too.
    if (a == b || b == c || c == a) continue;
    triangles.insert(triangles.end(), {a, b, c});
  }
  mesh.positions = std::move(welded);
  mesh.indices = std::move(triangles);
  mesh.normals.clear();
  mesh.uvs.clear();
  mesh.colors.clear();
}

void ApplyCreaseNormals(MeshData& mesh, float creaseDegrees) {
  const auto& v = mesh.positions;
  const std::size_t faces = mesh.indices.size() / 3;
  std::vector<glm::vec3> areaNormal(faces), unitNormal(faces);
  // The faces round each point, packed: those of point i are
  // faceList[firstFace[i] .. firstFace[i + 1]).
  std::vector<std::uint32_t> firstFace(v.size() + 1, 0), faceList(mesh.indices.size());
  // Counts are stored one place up, so the running sum turns them into start offsets: counts 2, 3
  // become 0, 2, 5.
  for (std::uint32_t i : mesh.indices) ++firstFace[i + 1];
  for (std::size_t i = 0; i < v.size(); ++i) firstFace[i + 1] += firstFace[i];
  std::vector<std::uint32_t> fill(firstFace.begin(), firstFace.end() - 1);
  for (std::size_t f = 0; f < faces; ++f) {
    const std::uint32_t* t = &mesh.indices[f * 3];
    // Its length is twice the triangle's area, so larger faces weigh more in the sums below.
    areaNormal[f] = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
    const float len = glm::length(areaNormal[f]);
    unitNormal[f] = len > 0.0f ? areaNormal[f] / len : glm::vec3(0.0f);
    for (int k = 0; k < 3; ++k) faceList[fill[t[k]]++] = static_cast<std::uint32_t>(f);
  }
  const float cosCrease = std::cos(creaseDegrees * 3.14159265f / 180.0f);

  std::vector<glm::vec3> outVertices, outNormals;
  std::vector<std::uint32_t> outTriangles(mesh.indices.size());
  // The first copy made of each point; later copies of the same point follow
  // it in a chain, and corners with the same normal share one.
  constexpr std::uint32_t kNone = 0xffffffffu;
  std::vector<std::uint32_t> firstCopy(v.size(), kNone), nextCopy;
  for (std::size_t f = 0; f < faces; ++f)
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t vi = mesh.indices[f * 3 + static_cast<std::size_t>(k)];
      glm::vec3 n(0.0f);
      for (std::uint32_t j = firstFace[vi]; j < firstFace[vi + 1]; ++j) {
        const std::uint32_t g = faceList[j];
        // Each face is compared with f itself, not with the running sum. At 30 degrees the limit
        // is about 0.866: a face turned by 20 (0.94) joins, one turned by 90 (0) does not.
        if (glm::dot(unitNormal[g], unitNormal[f]) >= cosCrease) n += areaNormal[g];
      }
      const float len = glm::length(n);
      // The sum can be zero, as for a collapsed face; the face's own normal then stands in.
      n = len > 0.0f ? n / len : unitNormal[f];
      std::uint32_t out = firstCopy[vi];
      while (out != kNone && glm::dot(outNormals[out], n) <= 0.99999f) out = nextCopy[out];
      if (out == kNone) {
        out = static_cast<std::uint32_t>(outVertices.size());
        outVertices.push_back(v[vi]);
        outNormals.push_back(n);
        // The new copy goes to the head of the chain, so the old head must be saved before it is
        // overwritten.
        nextCopy.push_back(firstCopy[vi]);
        firstCopy[vi] = out;
      }
      outTriangles[f * 3 + static_cast<std::size_t>(k)] = out;
    }
  // v refers to mesh.positions, so this must wait until the loops are done. Points no triangle
  // uses are gone from the result.
  mesh.positions = std::move(outVertices);
  mesh.normals = std::move(outNormals);
  mesh.indices = std::move(outTriangles);
  mesh.uvs.clear();
  mesh.colors.clear();
}

}  // namespace eng
