/*
 * Shapes and colours food meshes through functions the caller passes in: a radius function becomes
 * profile points, a position function moves vertices in place, and a colour function fills one
 * colour per vertex. The moving functions write positions only, so normals and colours already in
 * the mesh stay as they were. Paint reads the positions as it finds them, so it belongs after the
 * last move.
 */
#include "content/foods/FoodShaping.h"

#include <cmath>
#include <cstdint>

#include "platform/geometry/MeshEdit.h"

namespace content::foods {

std::vector<glm::vec2> SampledProfile(float height, int samples, const std::function<float(float t)>& radius) {
  std::vector<glm::vec2> profile;
  // At least two segments, so the division by n is never by zero; n segments give n + 1 points.
  // For n = 4, t runs 0, 0.146, 0.5, 0.854, 1.
  const int n = samples < 2 ? 2 : samples;
  profile.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    // Samples crowd towards the ends, where round shapes turn fastest.
    const float s = static_cast<float>(i) / static_cast<float>(n);
    const float t = 0.5f - 0.5f * std::cos(s * 3.14159265f);
    profile.push_back({std::max(0.0f, radius(t)), t * height});
  }
  return profile;
}

void Deform(eng::MeshData& mesh, const std::function<glm::vec3(const glm::vec3&)>& f) {
  for (glm::vec3& p : mesh.positions) p = f(p);
}

void RestOnGround(eng::MeshData& mesh) {
  if (mesh.positions.empty()) return;
  glm::vec3 lo = mesh.positions[0], hi = lo;
  for (const glm::vec3& p : mesh.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec3 shift(-(lo.x + hi.x) * 0.5f, -lo.y, -(lo.z + hi.z) * 0.5f);
  for (glm::vec3& p : mesh.positions) p += shift;
}

void LayDownAlongX(eng::MeshData& mesh) {
  // (x, y, z) -> (y, -x, z) turns the y axis onto x and keeps the winding
  // (a rotation, not a mirror).
  Deform(mesh, [](const glm::vec3& p) { return glm::vec3(p.y, -p.x, p.z); });
  RestOnGround(mesh);
}

void Paint(eng::MeshData& mesh, const std::function<glm::vec4(const glm::vec3& p, const glm::vec3& n)>& colour) {
  if (mesh.normals.size() != mesh.positions.size()) eng::RecalculateNormals(mesh);
  mesh.colors.resize(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) mesh.colors[i] = colour(mesh.positions[i], mesh.normals[i]);
}

glm::vec4 Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xffu) / 255.0f, static_cast<float>((rgb >> 8) & 0xffu) / 255.0f,
          static_cast<float>(rgb & 0xffu) / 255.0f, 1.0f};
}

namespace {

float Hash(int x, int y, int z, unsigned seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                    static_cast<std::uint32_t>(z) * 83492791u ^ seed * 2654435761u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

}  // namespace

float Noise3(const glm::vec3& p, unsigned seed) {
  // Floor rather than a plain cast, so negatives land in the cell below: -0.25 gives cell -1 and d
  // 0.75.
  const glm::vec3 f = glm::floor(p);
  const glm::vec3 d = p - f;
  // The easing is flat at 0 and 1, so neighbouring cells meet without a crease; d = 0.25 becomes
  // 0.156.
  const glm::vec3 w = d * d * (3.0f - 2.0f * d);
  const int x = static_cast<int>(f.x), y = static_cast<int>(f.y), z = static_cast<int>(f.z);
  float v = 0.0f;
  // The bits of k pick the cell's corners; the eight weights sum to 1, so the result stays in
  // 0..1.
  for (int k = 0; k < 8; ++k) {
    const int dx = k & 1, dy = (k >> 1) & 1, dz = (k >> 2) & 1;
    const float weight = (dx ? w.x : 1.0f - w.x) * (dy ? w.y : 1.0f - w.y) * (dz ? w.z : 1.0f - w.z);
    v += weight * Hash(x + dx, y + dy, z + dz, seed);
  }
  return v;
}

}  // namespace content::foods
