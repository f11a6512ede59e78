/*
 * Merges mesh points that lie close together, then rebuilds normals that are smooth across gentle
 * edges and split at sharp ones. Welding comes first, because the normals are averaged over
 * triangles that share a vertex index, and unwelded copies of a point would each see only their
 * own triangles. Both mesh functions replace the arrays in place, drop the uv and mark the mesh as
 * changed.
 */
#include "content/models/MeshWeld.h"

#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

namespace content::models {

namespace {

struct CellKey {
  std::int64_t x, y, z;
  bool operator==(const CellKey& o) const { return x == o.x && y == o.y && z == o.z; }
};

// Negative cells wrap to large unsigned values. Cells that collide are still told apart by
// operator==.
struct CellHash {
  std::size_t operator()(const CellKey& k) const {
    const auto h = static_cast<std::uint64_t>(k.x) * 73856093u ^ static_cast<std::uint64_t>(k.y) * 19349663u ^
                   static_cast<std::uint64_t>(k.z) * 83492791u;
    return static_cast<std::size_t>(h);
  }
};

}  // namespace

// Gives each position the number of its welded point and sets count to how many there are. Only
// the first point of a group enters the grid, so later ones are compared with it and not with each
// other, and a chain of close points can't grow into one group.
std::vector<std::uint32_t> WeldMap(const std::vector<glm::vec3>& positions, float tolerance, std::uint32_t& count) {
  // Cells as big as the tolerance: a point's match is in its cell or a neighbour.
  const float cell = tolerance > 0.0f ? tolerance : 1e-7f;
  std::unordered_map<CellKey, std::vector<std::uint32_t>, CellHash> grid;
  std::vector<std::uint32_t> map(positions.size());
  count = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const glm::vec3& p = positions[i];
    const CellKey key{static_cast<std::int64_t>(std::floor(p.x / cell)), static_cast<std::int64_t>(std::floor(p.y / cell)),
                      static_cast<std::int64_t>(std::floor(p.z / cell))};
    std::int64_t found = -1;
    // Close points can straddle a cell border: with tolerance 0.01, x = 0.0099 and 0.0101 fall in
    // cells 0 and 1.
    for (std::int64_t dx = -1; dx <= 1 && found < 0; ++dx)
      for (std::int64_t dy = -1; dy <= 1 && found < 0; ++dy)
        for (std::int64_t dz = -1; dz <= 1 && found < 0; ++dz) {
          auto it = grid.find({key.x + dx, key.y + dy, key.z + dz});
          if (it == grid.end()) continue;
          for (std::uint32_t j : it->second) {
            const glm::vec3 d = glm::abs(positions[j] - p);
            if (d.x <= tolerance && d.y <= tolerance && d.z <= tolerance) {
              found = j;
              break;
            }
          }
        }
    if (found >= 0) {
      // found is an index into positions, so it goes through map to become a welded number.
      map[i] = map[static_cast<std::size_t>(found)];
    } else {
      map[i] = count++;
      grid[key].push_back(static_cast<std::uint32_t>(i));
    }
  }
  return map;
}

void WeldVertices(eng::render::Mesh& mesh, float tolerance) {
  std::uint32_t count = 0;
  const std::vector<std::uint32_t> map = WeldMap(mesh.vertices, tolerance, count);
  std::vector<glm::vec3> welded(count);
  // The last point of a group overwrites the others, so its position is kept.
  for (std::size_t i = 0; i < map.size(); ++i) welded[map[i]] = mesh.vertices[i];
  std::vector<std::uint32_t> triangles;
  triangles.reserve(mesh.triangles.size());
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const std::uint32_t a = map[mesh.triangles[t]], b = map[mesh.triangles[t + 1]], c = map[mesh.triangles[t + 2]];
    // A triangle with two merged corners has no area left.
    if (a == b || b == c || c == a) continue;
    triangles.insert(triangles.end(), {a, b, c});
  }
  mesh.vertices = std::move(welded);
  mesh.triangles = std::move(triangles);
  // These were per old vertex and no longer match the new numbering.
  mesh.normals.clear();
  mesh.uv.clear();
  mesh.MarkChanged();
}

void ApplyCreaseNormals(eng::render::Mesh& mesh, float creaseDegrees) {
  const auto& v = mesh.vertices;
  const std::size_t faces = mesh.triangles.size() / 3;
  std::vector<glm::vec3> areaNormal(faces), unitNormal(faces);
  std::vector<std::vector<std::uint32_t>> facesAt(v.size());
  for (std::size_t f = 0; f < faces; ++f) {
    const std::uint32_t* t = &mesh.triangles[f * 3];
    // The cross product's length is twice the triangle's area, so summing these weights larger
    // faces more.
    areaNormal[f] = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
    const float len = glm::length(areaNormal[f]);
    unitNormal[f] = len > 0.0f ? areaNormal[f] / len : glm::vec3(0.0f);
    for (int k = 0; k < 3; ++k) facesAt[t[k]].push_back(static_cast<std::uint32_t>(f));
  }
  const float cosCrease = std::cos(creaseDegrees * 3.14159265f / 180.0f);

  std::vector<glm::vec3> outVertices, outNormals;
  std::vector<std::uint32_t> outTriangles(mesh.triangles.size());
  // One output vertex per point and (rounded) normal, so smooth corners share.
  std::map<std::tuple<std::uint32_t, int, int, int>, std::uint32_t> made;
  for (std::size_t f = 0; f < faces; ++f)
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t vi = mesh.triangles[f * 3 + static_cast<std::size_t>(k)];
      glm::vec3 n(0.0f);
      // The angle is measured from face f, so corners at one point can get different normals. At a
      // 40 degree crease (cosine 0.77) a cube's faces, with dot product 0, stay apart and its 8
      // points become 24 vertices.
      for (std::uint32_t g : facesAt[vi])
        if (glm::dot(unitNormal[g], unitNormal[f]) >= cosCrease) n += areaNormal[g];
      const float len = glm::length(n);
      n = len > 0.0f ? n / len : unitNormal[f];
      const auto key = std::make_tuple(vi, static_cast<int>(std::lround(n.x * 1000.0f)),
                                       static_cast<int>(std::lround(n.y * 1000.0f)),
                                       static_cast<int>(std::lround(n.z * 1000.0f)));
      auto [it, fresh] = made.try_emplace(key, static_cast<std::uint32_t>(outVertices.size()));
      if (fresh) {
        outVertices.push_back(v[vi]);
        outNormals.push_back(n);
      }
      outTriangles[f * 3 + static_cast<std::size_t>(k)] = it->second;
    }
  // v refers to mesh.vertices, so the arrays are replaced only once every read is done.
  mesh.vertices = std::move(outVertices);
  mesh.normals = std::move(outNormals);
  mesh.triangles = std::move(outTriangles);
  mesh.uv.clear();
  mesh.MarkChanged();
}

}  // namespace content::models
