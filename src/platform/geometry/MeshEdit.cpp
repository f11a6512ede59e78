/*
 * Both functions change the given mesh in place and work without state of their own. Appending
 * carries existing normals through the transform, while recalculating discards them and sums face
 * normals per vertex before scaling to unit length.
 */
#include "platform/geometry/MeshEdit.h"

namespace eng {

void AppendMesh(MeshData& mesh, const MeshData& other, const glm::mat4& m) {
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  // The inverse transpose keeps normals perpendicular to their faces under uneven scaling:
  // stretching x by 2 halves the normal's x before it is normalised.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  const std::size_t n = mesh.positions.size(), otherN = other.positions.size();
  // An empty target passes this test, since 0 equals 0, so the first mesh appended to it brings
  // its arrays along.
  const bool keepNormals = mesh.normals.size() == n && other.normals.size() == otherN;
  const bool keepUvs = mesh.uvs.size() == n && other.uvs.size() == otherN;
  const bool keepColors = mesh.colors.size() == n && other.colors.size() == otherN;
  for (std::size_t i = 0; i < otherN; ++i) {
    mesh.positions.push_back(glm::vec3(m * glm::vec4(other.positions[i], 1.0f)));
    if (keepNormals) mesh.normals.push_back(glm::normalize(normalMatrix * other.normals[i]));
    if (keepUvs) mesh.uvs.push_back(other.uvs[i]);
    if (keepColors) mesh.colors.push_back(other.colors[i]);
  }
  if (!keepNormals) mesh.normals.clear();
  if (!keepUvs) mesh.uvs.clear();
  if (!keepColors) mesh.colors.clear();
  // A negative determinant means a mirror, as with scale (-1, 1, 1): triangle (0, 1, 2) is then
  // appended as base + 0, 2, 1.
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
  for (std::size_t t = 0; t + 2 < other.indices.size(); t += 3) {
    mesh.indices.push_back(base + other.indices[t]);
    mesh.indices.push_back(base + other.indices[t + (mirrored ? 2 : 1)]);
    mesh.indices.push_back(base + other.indices[t + (mirrored ? 1 : 2)]);
  }
}

void RecalculateNormals(MeshData& mesh) {
  const std::vector<glm::vec3>& p = mesh.positions;
  mesh.normals.assign(p.size(), glm::vec3(0.0f));
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    if (a >= p.size() || b >= p.size() || c >= p.size()) continue;
    // Unnormalised: longer for bigger faces, which weights the average by area.
    const glm::vec3 n = glm::cross(p[b] - p[a], p[c] - p[a]);
    mesh.normals[a] += n;
    mesh.normals[b] += n;
    mesh.normals[c] += n;
  }
  for (glm::vec3& n : mesh.normals) {
    const float len = glm::length(n);
    // A vertex without faces, or whose face normals cancel, has no direction to scale and gets +y
    // instead of a division by zero.
    n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
  }
}

}  // namespace eng
