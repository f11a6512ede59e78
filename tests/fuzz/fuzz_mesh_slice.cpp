// Feeds the OBJ reader and the mesh slicer arbitrary bytes. The first byte
// picks the mode:
//  - even: bytes 1-4 give a plane, the rest is read as an OBJ file;
//  - odd: a closed box, 2 x 2 quads a face, whose corners the following bytes
//    move on a 1/8 grid (so corners, edges and faces fall on the plane often),
//    cut by a plane on the same grid.
// Beyond not crashing or hanging: an accepted OBJ writes out and reads back
// to the same corners, and a closed input (no repeated triangle) is cut into
// closed pieces whose volumes add up to the whole (inside-out inputs are cut
// turned the right way out).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "platform/geometry/ClosedMesh.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/MeshSlicer.h"
#include "platform/geometry/ObjFile.h"

namespace {

struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::uint8_t Next() { return at < size ? data[at++] : 0; }
};

using Key = std::tuple<float, float, float>;

// Closed in the sense the slicer promises to keep: edges balanced, no
// triangle twice (the slicer drops repeats).
bool ClosedWithoutRepeats(const eng::MeshData& mesh) {
  if (!eng::IsClosedMesh(mesh)) return false;
  std::map<Key, std::uint32_t> places;
  std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> seen;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::uint32_t c[3];
    for (int k = 0; k < 3; ++k) {
      glm::vec3 p = mesh.positions[mesh.indices[t + k]];
      for (int a = 0; a < 3; ++a)
        if (p[a] == 0.0f) p[a] = 0.0f;
      c[k] = places.emplace(Key{p.x, p.y, p.z}, static_cast<std::uint32_t>(places.size())).first->second;
    }
    if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) continue;
    const int r = c[0] < c[1] ? (c[0] < c[2] ? 0 : 2) : (c[1] < c[2] ? 1 : 2);
    if (!seen.emplace(c[r], c[(r + 1) % 3], c[(r + 2) % 3]).second) return false;
  }
  return true;
}

eng::MeshData Box() {
  eng::MeshData m;
  const int n = 2;
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      const int a = (axis + 1) % 3, b = (axis + 2) % 3;
      const auto base = static_cast<std::uint32_t>(m.positions.size());
      for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
          glm::vec3 p;
          p[axis] = float(sign);
          p[a] = -1.0f + 2.0f * float(i) / n;
          p[b] = -1.0f + 2.0f * float(j) / n;
          m.positions.push_back(p);
        }
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
          const std::uint32_t q00 = base + i * (n + 1) + j, q10 = q00 + (n + 1), q01 = q00 + 1, q11 = q10 + 1;
          if (sign > 0) m.indices.insert(m.indices.end(), {q00, q10, q11, q00, q11, q01});
          else m.indices.insert(m.indices.end(), {q00, q11, q10, q00, q01, q11});
        }
    }
  m.normals.assign(m.positions.size(), glm::vec3(0, 0, 1));
  m.uvs.assign(m.positions.size(), glm::vec2(0.5f));
  return m;
}

void CheckCut(const eng::MeshData& mesh, const eng::Plane& plane) {
  static eng::MeshSlicer slicer;
  const eng::SliceResult cut = slicer.Slice(mesh, plane);
  if (cut.pieces.size() == 1) __builtin_trap();  // a cut gives two or more, no cut none
  for (const eng::SlicePiece& piece : cut.pieces) {
    if (!piece.mesh.IsValid() || piece.capIndexStart > piece.mesh.indices.size() || piece.capIndexStart % 3 != 0)
      __builtin_trap();
  }
  if (cut.pieces.empty() || !ClosedWithoutRepeats(mesh)) return;
  double sum = 0.0;
  for (const eng::SlicePiece& piece : cut.pieces) {
    if (!eng::IsClosedMesh(piece.mesh)) __builtin_trap();
    sum += eng::MeshVolume(piece.mesh);
  }
  glm::vec3 lo(mesh.positions[0]), hi(lo);
  for (const glm::vec3& p : mesh.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const double size = glm::length(glm::dvec3(hi) - glm::dvec3(lo)) + glm::length(glm::dvec3(hi)) + 1e-30;
  // An inside-out input is cut as if turned the right way out.
  if (std::abs(sum - std::abs(eng::MeshVolume(mesh))) > 1e-4 * size * size * size) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes{data, size};
  const std::uint8_t mode = bytes.Next();
  if (mode % 2 == 0) {
    const float nx = (int(bytes.Next()) - 128) / 32.0f, ny = (int(bytes.Next()) - 128) / 32.0f;
    const float nz = (int(bytes.Next()) - 128) / 32.0f, d = (int(bytes.Next()) - 128) / 16.0f;
    const std::string_view text(reinterpret_cast<const char*>(data) + bytes.at, size - bytes.at);
    const eng::ObjReadResult read = eng::ReadObj(text);
    if (!read.ok()) {
      if (read.message.empty() || !read.mesh.indices.empty()) __builtin_trap();
      return 0;
    }
    if (!read.mesh.IsValid() || read.mesh.indices.empty()) __builtin_trap();
    const eng::ObjReadResult back = eng::ReadObj(eng::WriteObj(read.mesh));
    if (!back.ok() || back.mesh.indices.size() != read.mesh.indices.size()) __builtin_trap();
    for (std::size_t i = 0; i < read.mesh.indices.size(); ++i)
      if (back.mesh.positions[back.mesh.indices[i]] != read.mesh.positions[read.mesh.indices[i]]) __builtin_trap();
    CheckCut(read.mesh, eng::Plane({nx, ny, nz}, d));
    return 0;
  }
  eng::MeshData box = Box();
  // Move each corner (all vertices at one place together, so the box stays closed).
  std::map<Key, glm::vec3> moved;
  for (const glm::vec3& p : box.positions) {
    if (moved.count(Key{p.x, p.y, p.z})) continue;
    glm::vec3 offset;
    for (int a = 0; a < 3; ++a) offset[a] = float(int(bytes.Next() % 9) - 4) / 8.0f;
    moved[Key{p.x, p.y, p.z}] = p + offset;
  }
  for (glm::vec3& p : box.positions) p = moved[Key{p.x, p.y, p.z}];
  const float nx = float(int(bytes.Next() % 7) - 3), ny = float(int(bytes.Next() % 7) - 3);
  const float nz = float(int(bytes.Next() % 7) - 3), d = float(int(bytes.Next() % 33) - 16) / 8.0f;
  CheckCut(box, eng::Plane({nx, ny, nz}, d));
  return 0;
}
