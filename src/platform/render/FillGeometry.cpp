/*
 * Cuts the filled part of a rectangle into triangles. Straight fills are a single smaller
 * rectangle; radial fills are a fan around a centre. For a fan, BuildFill picks the centre, start
 * direction and range, then follows the rectangle's outline from the start of the sweep to its
 * end, with ExitPoint placing both ends. Each uv is the point divided by the rectangle's size.
 */
#include "platform/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/glm.hpp>

namespace eng::render {

namespace {

glm::vec2 Rotate(const glm::vec2& v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Where a ray from a point inside (or on the edge of) the rectangle leaves it.
glm::vec2 ExitPoint(const glm::vec2& from, const glm::vec2& dir, float w, float h) {
  // Each side the ray heads for gives a distance, and the nearest wins: from (2,1) along (1,0) in
  // a 4 by 2 rectangle, t is 2 and the exit (4,1).
  float t = 1e30f;
  if (dir.x > 1e-7f) t = std::min(t, (w - from.x) / dir.x);
  if (dir.x < -1e-7f) t = std::min(t, -from.x / dir.x);
  if (dir.y > 1e-7f) t = std::min(t, (h - from.y) / dir.y);
  if (dir.y < -1e-7f) t = std::min(t, -from.y / dir.y);
  if (t > 1e29f) t = 0.0f;
  // Clamping removes rounding errors, so the uvs stay within 0 and 1.
  return glm::clamp(from + dir * t, glm::vec2(0.0f), glm::vec2(w, h));
}

void AddRect(std::vector<FillTriangle>& out, glm::vec2 lo, glm::vec2 hi, float w, float h) {
  const glm::vec2 size(w, h);
  const glm::vec2 a = lo, b{hi.x, lo.y}, c = hi, d{lo.x, hi.y};
  out.push_back({{a, b, c}, {a / size, b / size, c / size}});
  out.push_back({{a, c, d}, {a / size, c / size, d / size}});
}

}  // namespace

std::vector<FillTriangle> BuildFill(const FillSettings& settings, float w, float h) {
  std::vector<FillTriangle> out;
  const float amount = std::clamp(settings.amount, 0.0f, 1.0f);
  if (amount <= 0.0f || w <= 0.0f || h <= 0.0f) return out;
  // Keeps the index inside the four-entry tables below; 5 acts as 1.
  const int origin = settings.origin & 3;
  if (settings.method == FillMethod::Horizontal) {
    const float fw = w * amount;
    // With w 10 and amount 0.3, an even origin covers x from 0 to 3 and an odd one from 7 to 10.
    origin % 2 == 0 ? AddRect(out, {0, 0}, {fw, h}, w, h) : AddRect(out, {w - fw, 0}, {w, h}, w, h);
    return out;
  }
  if (settings.method == FillMethod::Vertical) {
    const float fh = h * amount;
    origin % 2 == 0 ? AddRect(out, {0, 0}, {w, fh}, w, h) : AddRect(out, {0, h - fh}, {w, h}, w, h);
    return out;
  }

  // The point the sweep turns around, the direction it starts from and how far it can go.
  glm::vec2 centre, start;
  float range;
  const float turn = settings.clockwise ? 1.0f : -1.0f;  // start lies this way round from the inward direction
  if (settings.method == FillMethod::Radial90) {
    const glm::vec2 corners[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    const glm::vec2 inward[4] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    centre = corners[origin];
    // For origin 0 clockwise, the inward diagonal at 45 degrees turns to 90, straight up the left
    // edge, and the sweep comes down to the bottom edge.
    start = Rotate(glm::normalize(inward[origin]), turn * glm::quarter_pi<float>());
    range = glm::half_pi<float>();
  } else if (settings.method == FillMethod::Radial180) {
    const glm::vec2 middles[4] = {{w * 0.5f, 0}, {0, h * 0.5f}, {w * 0.5f, h}, {w, h * 0.5f}};
    const glm::vec2 inward[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    centre = middles[origin];
    start = Rotate(inward[origin], turn * glm::half_pi<float>());
    range = glm::pi<float>();
  } else {
    const glm::vec2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    centre = {w * 0.5f, h * 0.5f};
    start = starts[origin];
    range = glm::two_pi<float>();
  }
  // Clockwise (y up) is the negative turning sense.
  const float sense = settings.clockwise ? -1.0f : 1.0f;
  const float sweep = amount * range;
  const float startAngle = std::atan2(start.y, start.x);

  struct Edge {
    float along;
    glm::vec2 p;
  };
  std::vector<Edge> points;
  points.push_back({0.0f, ExitPoint(centre, start, w, h)});
  const glm::vec2 rectCorners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  for (const glm::vec2& c : rectCorners) {
    const glm::vec2 d = c - centre;
    // In a Radial90 fill the centre is itself a corner and has no angle.
    if (glm::length(d) < 1e-6f) continue;
    // How far the sweep turns before it meets this corner, wrapped into 0 to two pi. In a square
    // with Radial360, origin 0, clockwise, the start is at -90 degrees and the lower-left corner
    // at -135, so it is met after 45.
    float along = sense * (std::atan2(d.y, d.x) - startAngle);
    along = std::fmod(along, glm::two_pi<float>());
    if (along < 0.0f) along += glm::two_pi<float>();
    // Corners at either end are left out, since the end points already stand there and a repeat
    // would add an empty triangle.
    if (along > 1e-6f && along < sweep - 1e-6f) points.push_back({along, c});
  }
  std::sort(points.begin() + 1, points.end(), [](const Edge& a, const Edge& b) { return a.along < b.along; });
  points.push_back({sweep, ExitPoint(centre, Rotate(start, sense * sweep), w, h)});

  const glm::vec2 size(w, h);
  // The corners passed are among the points, so the fan follows the outline instead of cutting
  // across it. A full Radial360 has six points and five triangles. Clockwise sweeps wind the
  // opposite way from the others.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec2 a = centre, b = points[i].p, c = points[i + 1].p;
    out.push_back({{a, b, c}, {a / size, b / size, c / size}});
  }
  return out;
}

float FillArea(const std::vector<FillTriangle>& triangles) {
  float area = 0.0f;
  for (const FillTriangle& t : triangles) {
    const glm::vec2 u = t.p[1] - t.p[0], v = t.p[2] - t.p[0];
    // The absolute value makes the area independent of the winding.
    area += 0.5f * std::abs(u.x * v.y - u.y * v.x);
  }
  return area;
}

}  // namespace eng::render
