#include "platform/render/Mesh.h"

namespace eng::render {

bool Mesh::IsValid() const {
  if (triangles.size() % 3 != 0) return false;
  if (!normals.empty() && normals.size() != vertices.size()) return false;
  if (!uv.empty() && uv.size() != vertices.size()) return false;
  if (!colors.empty() && colors.size() != vertices.size()) return false;
  for (std::uint32_t i : triangles)
    if (i >= vertices.size()) return false;
  return true;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), glm::vec3(0.0f));
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Unnormalised: longer for bigger faces, which weights the average by area.
    const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (glm::vec3& n : normals) {
    const float len = glm::length(n);
    n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
  }
  MarkChanged();
}

Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return {};
  glm::vec3 lo = vertices.front(), hi = vertices.front();
  for (const glm::vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return Bounds::FromMinMax(lo, hi);
}

float Mesh::Volume() const {
  // Sum of signed tetrahedra from the origin: the divergence theorem.
  double sum = 0.0;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    sum += static_cast<double>(glm::dot(vertices[a], glm::cross(vertices[b], vertices[c])));
  }
  return static_cast<float>(sum / 6.0);
}

void Mesh::Append(const Mesh& other, const glm::mat4& m) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  const bool keepNormals = normals.size() == vertices.size() && other.normals.size() == other.vertices.size();
  const bool keepUv = uv.size() == vertices.size() && other.uv.size() == other.vertices.size();
  const bool keepColors = colors.size() == vertices.size() && other.colors.size() == other.vertices.size();
  for (std::size_t i = 0; i < other.vertices.size(); ++i) {
    vertices.push_back(glm::vec3(m * glm::vec4(other.vertices[i], 1.0f)));
    if (keepNormals) normals.push_back(glm::normalize(normalMatrix * other.normals[i]));
    if (keepUv) uv.push_back(other.uv[i]);
    if (keepColors) colors.push_back(other.colors[i]);
  }
  if (!keepNormals) normals.clear();
  if (!keepUv) uv.clear();
  if (!keepColors) colors.clear();
  // A mirroring matrix turns faces inside out unless the winding turns too.
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
  for (std::size_t t = 0; t + 2 < other.triangles.size(); t += 3) {
    triangles.push_back(base + other.triangles[t]);
    triangles.push_back(base + other.triangles[t + (mirrored ? 2 : 1)]);
    triangles.push_back(base + other.triangles[t + (mirrored ? 1 : 2)]);
  }
  MarkChanged();
}

}  // namespace eng::render
