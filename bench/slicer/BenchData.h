#pragma once
// The mesh, plane and polygons the slicer benchmarks run on, made here and
// written to files by bench_slicer_export so that the peer programs read the
// very same numbers (and bench_slicer reads them back when SLICER_BENCH_DATA
// names the folder).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/geometry/MeshData.h"
#include "platform/geometry/Plane.h"

namespace slicerbench {

constexpr double kPi = 3.14159265358979323846;

// A bumpy closed lathe of 5,120 triangles: a squash-like body with ridges
// round it, poles at top and bottom.
inline eng::MeshData BumpyLathe(int rings = 40, int segments = 64) {
  eng::MeshData m;
  m.positions.emplace_back(0.0f, -1.0f, 0.0f);
  for (int r = 1; r <= rings; ++r) {
    const double phi = -kPi / 2 + kPi * r / (rings + 1);
    const double y = std::sin(phi);
    for (int s = 0; s < segments; ++s) {
      const double a = 2.0 * kPi * s / segments;
      const double radius = std::cos(phi) * (1.0 + 0.08 * std::sin(6.0 * a) * std::sin(5.0 * kPi * y)) *
                            (1.0 + 0.25 * y);
      m.positions.emplace_back(float(radius * std::cos(a)), float(y), float(-radius * std::sin(a)));
    }
  }
  m.positions.emplace_back(0.0f, 1.0f, 0.0f);
  const auto ring = [&](int r, int s) { return std::uint32_t(1 + (r - 1) * segments + (s % segments)); };
  const auto top = static_cast<std::uint32_t>(m.positions.size() - 1);
  for (int s = 0; s < segments; ++s) m.indices.insert(m.indices.end(), {0u, ring(1, s + 1), ring(1, s)});
  for (int r = 1; r < rings; ++r)
    for (int s = 0; s < segments; ++s)
      m.indices.insert(m.indices.end(), {ring(r, s), ring(r, s + 1), ring(r + 1, s + 1), ring(r, s),
                                         ring(r + 1, s + 1), ring(r + 1, s)});
  for (int s = 0; s < segments; ++s) m.indices.insert(m.indices.end(), {ring(rings, s), ring(rings, s + 1), top});
  return m;
}

// The big lathe: 2 x 389 x 256 + 2 x 256 = 199,680 triangles.
constexpr int kBigRings = 390, kBigSegments = 256;

inline eng::Plane SlantedPlane() {
  return eng::Plane::FromNormalAndPoint(glm::normalize(glm::vec3(0.3f, 1.0f, 0.2f)), glm::vec3(0.05f, 0.1f, 0.0f));
}

struct Polygon {
  std::vector<glm::dvec2> points;     // outer ring, then the holes
  std::vector<std::uint32_t> holes;   // where each hole begins
};

// A wavy outline (concave all round) of `total` points, a tenth of them in
// holes set out in a row across the middle.
inline Polygon WavyPolygonWithHoles(int total) {
  Polygon p;
  const int holeCount = total >= 5000 ? 10 : 4;
  const int holePoints = total / 10 / holeCount;
  const int outer = total - holeCount * holePoints;
  for (int i = 0; i < outer; ++i) {
    const double a = 2.0 * kPi * i / outer;
    const double r = 100.0 * (1.0 + 0.15 * std::sin(a * 40.0) + 0.05 * std::sin(a * 7.0));
    p.points.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  for (int h = 0; h < holeCount; ++h) {
    p.holes.push_back(static_cast<std::uint32_t>(p.points.size()));
    const glm::dvec2 c(-60.0 + 120.0 * (h + 0.5) / holeCount, 10.0 * ((h % 3) - 1));
    const double r = 40.0 / holeCount;
    for (int i = 0; i < holePoints; ++i) {
      const double a = -2.0 * kPi * i / holePoints;  // clockwise
      p.points.push_back(c + r * (1.0 + 0.2 * std::sin(5.0 * a)) * glm::dvec2(std::cos(a), std::sin(a)));
    }
  }
  return p;
}

// A star of sharp arms with six holes round its middle, `total` points in all.
inline Polygon StarWithHoles(int total) {
  Polygon p;
  const int holePoints = std::max(8, total / 60);
  const int outer = total - 6 * holePoints;
  for (int i = 0; i < outer; ++i) {
    const double a = 2.0 * kPi * i / outer;
    const double r = i % 2 == 0 ? 100.0 : 45.0;
    p.points.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  for (int h = 0; h < 6; ++h) {
    p.holes.push_back(static_cast<std::uint32_t>(p.points.size()));
    const glm::dvec2 c = 25.0 * glm::dvec2(std::cos(h * kPi / 3.0), std::sin(h * kPi / 3.0));
    for (int i = 0; i < holePoints; ++i) {
      const double a = -2.0 * kPi * i / holePoints;
      p.points.push_back(c + 8.0 * glm::dvec2(std::cos(a), std::sin(a)));
    }
  }
  return p;
}

// A spiral arm of four turns, `total` points: long, thin and concave all
// along, the worst case for ear clipping.
inline Polygon Spiral(int total) {
  Polygon p;
  const int side = total / 2;
  const double turns = 4.0;
  const auto at = [&](int i, double offset) {
    const double a = 2.0 * kPi * turns * i / (side - 1);
    const double r = 10.0 + 10.0 * a + offset;
    return glm::dvec2(r * std::cos(a), r * std::sin(a));
  };
  for (int i = 0; i < side; ++i) p.points.push_back(at(i, 6.0));
  for (int i = side - 1; i >= 0; --i) p.points.push_back(at(i, 0.0));
  return p;
}

inline std::string Float9(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

inline void WriteMesh(const std::string& path, const eng::MeshData& m, const eng::Plane& plane) {
  std::ofstream out(path);
  out << "{\"positions\":[";
  for (std::size_t i = 0; i < m.positions.size(); ++i)
    out << (i ? "," : "") << Float9(m.positions[i].x) << "," << Float9(m.positions[i].y) << "," << Float9(m.positions[i].z);
  out << "],\"indices\":[";
  for (std::size_t i = 0; i < m.indices.size(); ++i) out << (i ? "," : "") << m.indices[i];
  out << "],\"plane\":[" << Float9(plane.normal.x) << "," << Float9(plane.normal.y) << "," << Float9(plane.normal.z)
      << "," << Float9(plane.distance) << "]}\n";
}

inline void WritePolygon(const std::string& path, const Polygon& p) {
  nlohmann::json j;
  std::vector<double> flat;
  for (const glm::dvec2& q : p.points) {
    flat.push_back(q.x);
    flat.push_back(q.y);
  }
  j["points"] = flat;
  j["holes"] = p.holes;
  std::ofstream(path) << j.dump() << "\n";
}

inline nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str());
}

inline void ReadMesh(const std::string& path, eng::MeshData& m, eng::Plane& plane) {
  const nlohmann::json j = ReadJson(path);
  const std::vector<float> pos = j["positions"].get<std::vector<float>>();
  m = eng::MeshData{};
  for (std::size_t i = 0; i + 2 < pos.size(); i += 3) m.positions.emplace_back(pos[i], pos[i + 1], pos[i + 2]);
  m.indices = j["indices"].get<std::vector<std::uint32_t>>();
  const std::vector<float> pl = j["plane"].get<std::vector<float>>();
  plane.normal = glm::vec3(pl[0], pl[1], pl[2]);
  plane.distance = pl[3];
}

inline Polygon ReadPolygon(const std::string& path) {
  const nlohmann::json j = ReadJson(path);
  const std::vector<double> flat = j["points"].get<std::vector<double>>();
  Polygon p;
  for (std::size_t i = 0; i + 1 < flat.size(); i += 2) p.points.emplace_back(flat[i], flat[i + 1]);
  p.holes = j["holes"].get<std::vector<std::uint32_t>>();
  return p;
}

}  // namespace slicerbench
