/*
 * Turns a path of centres and radii into a list of elliptical rings and hands it to SweepRings for
 * the mesh. Tube drops repeated points, finds a direction at each point, carries a frame along and
 * adds shrinking rings for round ends. SmoothPath is a separate step that a caller can run first
 * to make a few joints into a denser path.
 */
#include "platform/geometry/Tube.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "platform/geometry/RingSweep.h"
#include "platform/geometry/ShapeProblems.h"

namespace eng {

namespace {

// Removes from `hint` its part along `t`, which must have unit length, and normalizes the rest.
// When the two are nearly parallel almost nothing is left, so the x axis stands in, or y when t
// itself lies close to x.
glm::vec3 Perpendicular(const glm::vec3& t, const glm::vec3& hint) {
  glm::vec3 u = hint - t * glm::dot(hint, t);
  if (glm::length(u) < 1e-4f) {
    const glm::vec3 other = std::abs(t.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    u = other - t * glm::dot(other, t);
  }
  return glm::normalize(u);
}

}  // namespace

MeshData Tube(const std::vector<TubePoint>& input, const TubeOptions& options) {
  // Points that repeat the previous one give no direction: drop them.
  std::vector<TubePoint> path;
  // The distance is measured from the last point kept, so tiny steps count once they add up; of
  // repeated points, the first one's radii stay.
  for (const TubePoint& p : input)
    if (path.empty() || glm::length(p.at - path.back().at) > 1e-6f) path.push_back(p);
  if (path.size() < 2) {
    ReportShapeProblem(ShapeProblemLevel::Error, "Tube: a path needs two distinct points");
    return {};
  }
  const std::size_t n = path.size();
  std::vector<glm::vec3> tangent(n);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3& a = path[i == 0 ? 0 : i - 1].at;
    const glm::vec3& b = path[i + 1 == n ? n - 1 : i + 1].at;
    tangent[i] = glm::normalize(b - a);
  }

  // Frames carried along the path (parallel transport): u stays as square
  // to the path as it can without turning about it.
  std::vector<Ring> rings;
  glm::vec3 u = Perpendicular(tangent[0], options.up);
  for (std::size_t i = 0; i < n; ++i) {
    // Starting from the previous u, not from options.up again, keeps the section from spinning
    // where the path turns towards up.
    u = Perpendicular(tangent[i], u);
    Ring r;
    r.centre = path[i].at;
    r.u = u;
    r.v = glm::cross(tangent[i], u);  // cross(u, v) = tangent: the faces look outwards
    r.radiusU = path[i].radiusU;
    r.radiusV = path[i].radiusV;
    rings.push_back(r);
  }

  const int capRings = options.capRings < 1 ? 1 : options.capRings;
  const auto capOf = [&](const Ring& end, float direction, float length) {
    // Rings of a half ellipsoid past the end, from the end ring out to the pole.
    std::vector<Ring> cap;
    const float reach = length > 0.0f ? length : 0.5f * (end.radiusU + end.radiusV);
    const glm::vec3 t = glm::cross(end.u, end.v);
    for (int k = 1; k <= capRings; ++k) {
      const float theta = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(capRings);
      Ring r = end;
      r.centre = end.centre + t * (direction * reach * std::sin(theta));
      // The cosine of a float half pi is not exactly zero, so the pole's radii are forced to it.
      // With two cap rings, the first sits at 45 degrees: 0.707 of the reach out, with 0.707 of
      // the end radii.
      const float shrink = k == capRings ? 0.0f : std::cos(theta);
      r.radiusU = end.radiusU * shrink;
      r.radiusV = end.radiusV * shrink;
      cap.push_back(r);
    }
    return cap;
  };
  std::vector<Ring> all;
  if (options.start == TubeEnd::Round) {
    std::vector<Ring> cap = capOf(rings.front(), -1.0f, options.startCapLength);
    // capOf works outwards from the end ring, so the start cap is reversed to put its pole first
    // and keep the rings in path order.
    all.insert(all.end(), cap.rbegin(), cap.rend());
  }
  all.insert(all.end(), rings.begin(), rings.end());
  if (options.end == TubeEnd::Round) {
    std::vector<Ring> cap = capOf(rings.back(), 1.0f, options.endCapLength);
    all.insert(all.end(), cap.begin(), cap.end());
  }
  MeshData m = SweepRings(all, options.sides, glm::radians(options.phaseDegrees));
  return m;
}

std::vector<TubePoint> SmoothPath(const std::vector<TubePoint>& joints, int samplesPerSpan) {
  if (joints.size() < 3 || samplesPerSpan < 2) return joints;
  std::vector<TubePoint> out;
  const std::size_t n = joints.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const TubePoint& p1 = joints[i];
    const TubePoint& p2 = joints[i + 1];
    // Missing neighbours at the ends are mirrored, so the ends run straight.
    const glm::vec3 p0 = i == 0 ? p1.at * 2.0f - p2.at : joints[i - 1].at;
    const glm::vec3 p3 = i + 2 >= n ? p2.at * 2.0f - p1.at : joints[i + 2].at;
    // s stops short of the next joint, which the next span adds as its own s = 0 and the line
    // after the loops adds for the last one: 3 joints at 4 samples give 2 * 4 + 1 = 9 points.
    for (int s = 0; s < samplesPerSpan; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(samplesPerSpan);
      const float t2 = t * t, t3 = t2 * t;
      TubePoint q;
      q.at = 0.5f * ((2.0f * p1.at) + (-p0 + p2.at) * t + (2.0f * p0 - 5.0f * p1.at + 4.0f * p2.at - p3) * t2 +
                     (-p0 + 3.0f * p1.at - 3.0f * p2.at + p3) * t3);
      q.radiusU = p1.radiusU + (p2.radiusU - p1.radiusU) * t;
      q.radiusV = p1.radiusV + (p2.radiusV - p1.radiusV) * t;
      out.push_back(q);
    }
  }
  out.push_back(joints.back());
  return out;
}

}  // namespace eng
