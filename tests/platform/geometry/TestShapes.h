#pragma once
// Small closed meshes for the slicer's tests, each wound outwards: a box with
// a grid on every face, lathe shapes (sphere, concave vase), a torus and a
// bent, tapered tube (a banana). Normals point outwards, uvs and colours are
// set from the position so interpolated values can be checked.
#include <cmath>
#include <vector>

#include "platform/geometry/MeshData.h"

namespace testshapes {

constexpr double kPi = 3.14159265358979323846;

inline void Paint(eng::MeshData& m) {
  m.uvs.clear();
  m.colors.clear();
  for (const glm::vec3& p : m.positions) {
    m.uvs.emplace_back(p.x, p.y);
    m.colors.emplace_back(p.x, p.y, p.z, 1.0f);
  }
}

// Box [lo, hi] with n x n quads per face; each face its own vertices (hard
// edges), as a modelled food would have.
inline eng::MeshData GridBox(glm::vec3 lo = glm::vec3(0.0f), glm::vec3 hi = glm::vec3(1.0f), int n = 1) {
  eng::MeshData m;
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      glm::vec3 normal(0.0f);
      normal[axis] = float(sign);
      const int a = (axis + 1) % 3, b = (axis + 2) % 3;
      const auto base = static_cast<std::uint32_t>(m.positions.size());
      for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
          glm::vec3 p;
          p[axis] = sign > 0 ? hi[axis] : lo[axis];
          p[a] = lo[a] + (hi[a] - lo[a]) * float(i) / float(n);
          p[b] = lo[b] + (hi[b] - lo[b]) * float(j) / float(n);
          m.positions.push_back(p);
          m.normals.push_back(normal);
        }
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
          const std::uint32_t q00 = base + i * (n + 1) + j, q10 = q00 + (n + 1), q01 = q00 + 1, q11 = q10 + 1;
          // (a, b, axis) is right-handed, so a-then-b runs counter-clockwise seen from +axis.
          if (sign > 0) m.indices.insert(m.indices.end(), {q00, q10, q11, q00, q11, q01});
          else m.indices.insert(m.indices.end(), {q00, q11, q10, q00, q01, q11});
        }
    }
  Paint(m);
  return m;
}

// Revolves a profile of (radius, height) points about the y axis; the first
// and last points lie on the axis (radius 0) and become single poles.
inline eng::MeshData Lathe(const std::vector<glm::dvec2>& profile, int segments) {
  eng::MeshData m;
  const int rings = static_cast<int>(profile.size()) - 2;
  m.positions.emplace_back(0.0f, float(profile.front().y), 0.0f);
  for (int r = 1; r <= rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const double a = 2.0 * kPi * s / segments;
      m.positions.emplace_back(float(profile[r].x * std::cos(a)), float(profile[r].y),
                               float(-profile[r].x * std::sin(a)));
    }
  m.positions.emplace_back(0.0f, float(profile.back().y), 0.0f);
  const auto ring = [&](int r, int s) { return std::uint32_t(1 + (r - 1) * segments + (s % segments)); };
  const auto top = static_cast<std::uint32_t>(m.positions.size() - 1);
  // The profile runs bottom to top for an outward winding.
  for (int s = 0; s < segments; ++s) m.indices.insert(m.indices.end(), {0u, ring(1, s + 1), ring(1, s)});
  for (int r = 1; r < rings; ++r)
    for (int s = 0; s < segments; ++s)
      m.indices.insert(m.indices.end(), {ring(r, s), ring(r, s + 1), ring(r + 1, s + 1), ring(r, s),
                                         ring(r + 1, s + 1), ring(r + 1, s)});
  for (int s = 0; s < segments; ++s) m.indices.insert(m.indices.end(), {ring(rings, s), ring(rings, s + 1), top});
  for (const glm::vec3& p : m.positions) m.normals.push_back(glm::length(p) > 0 ? glm::normalize(p) : glm::vec3(0, 1, 0));
  Paint(m);
  return m;
}

inline eng::MeshData Sphere(double radius = 1.0, int segments = 32, int rings = 16, glm::vec3 centre = glm::vec3(0.0f)) {
  std::vector<glm::dvec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const double a = -kPi / 2 + kPi * i / rings;
    profile.emplace_back(i == 0 || i == rings ? 0.0 : radius * std::cos(a), radius * std::sin(a));
  }
  eng::MeshData m = Lathe(profile, segments);
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    m.normals[i] = glm::normalize(m.positions[i]);
    m.positions[i] += centre;
  }
  Paint(m);
  return m;
}

// A vase: wide belly, narrow waist, wide lip, so level cuts give one loop
// and lengthwise cuts a concave outline.
inline eng::MeshData Vase(int segments = 40) {
  std::vector<glm::dvec2> profile{{0.0, 0.0}};
  for (int i = 0; i <= 30; ++i) {
    const double y = i / 30.0 * 2.0;
    profile.emplace_back(0.5 + 0.35 * std::sin(y * 3.0), y);
  }
  profile.emplace_back(0.0, 2.0);
  return Lathe(profile, segments);
}

// Torus about the y axis: ring radius R, tube radius r.
inline eng::MeshData Torus(double R = 1.0, double r = 0.35, int around = 48, int tube = 24) {
  eng::MeshData m;
  for (int i = 0; i < around; ++i)
    for (int j = 0; j < tube; ++j) {
      const double a = 2.0 * kPi * i / around, b = 2.0 * kPi * j / tube;
      const glm::dvec3 centre(R * std::cos(a), 0.0, R * std::sin(a));
      const glm::dvec3 out(std::cos(b) * std::cos(a), std::sin(b), std::cos(b) * std::sin(a));
      m.positions.push_back(glm::vec3(centre + r * out));
      m.normals.push_back(glm::vec3(out));
    }
  const auto at = [&](int i, int j) { return std::uint32_t((i % around) * tube + (j % tube)); };
  for (int i = 0; i < around; ++i)
    for (int j = 0; j < tube; ++j)
      m.indices.insert(m.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
  Paint(m);
  return m;
}

// A tube bent along a quarter circle in the xy plane, thick in the middle and
// closed to a point at both ends.
inline eng::MeshData Banana(int along = 40, int around = 20) {
  eng::MeshData m;
  const double bend = 2.0;
  const auto centre = [&](double t) {
    const double a = kPi * 0.25 + t * kPi * 0.5;
    return glm::dvec3(bend * std::cos(a), -bend * std::sin(a), 0.0);
  };
  m.positions.push_back(glm::vec3(centre(0.0)));
  for (int i = 1; i < along; ++i) {
    const double t = double(i) / along;
    const glm::dvec3 c = centre(t);
    const glm::dvec3 radial = glm::normalize(c);  // in the bend's plane
    const glm::dvec3 side(0.0, 0.0, 1.0);
    const double r = 0.35 * std::sin(kPi * t);
    for (int j = 0; j < around; ++j) {
      const double b = 2.0 * kPi * j / around;
      m.positions.push_back(glm::vec3(c + r * (std::cos(b) * radial + std::sin(b) * side)));
    }
  }
  m.positions.push_back(glm::vec3(centre(1.0)));
  const auto ring = [&](int i, int j) { return std::uint32_t(1 + (i - 1) * around + (j % around)); };
  const auto last = static_cast<std::uint32_t>(m.positions.size() - 1);
  for (int j = 0; j < around; ++j) m.indices.insert(m.indices.end(), {0u, ring(1, j + 1), ring(1, j)});
  for (int i = 1; i < along - 1; ++i)
    for (int j = 0; j < around; ++j)
      m.indices.insert(m.indices.end(), {ring(i, j), ring(i + 1, j + 1), ring(i + 1, j), ring(i, j), ring(i, j + 1), ring(i + 1, j + 1)});
  for (int j = 0; j < around; ++j) m.indices.insert(m.indices.end(), {ring(along - 1, j), ring(along - 1, j + 1), last});
  m.normals.assign(m.positions.size(), glm::vec3(0, 0, 1));
  Paint(m);
  return m;
}

inline eng::MeshData Join(const eng::MeshData& a, const eng::MeshData& b) {
  eng::MeshData m = a;
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  m.positions.insert(m.positions.end(), b.positions.begin(), b.positions.end());
  m.normals.insert(m.normals.end(), b.normals.begin(), b.normals.end());
  m.uvs.insert(m.uvs.end(), b.uvs.begin(), b.uvs.end());
  m.colors.insert(m.colors.end(), b.colors.begin(), b.colors.end());
  for (std::uint32_t i : b.indices) m.indices.push_back(base + i);
  return m;
}

}  // namespace testshapes
