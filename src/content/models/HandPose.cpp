#include "content/models/HandPose.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace content::models::hand {

namespace {

struct FingerBones {
  float y;                 // height of the knuckle
  float spread;            // open: rise per unit of length (the fingers fan out)
  std::array<float, 3> length;  // the three bones, knuckle to tip
};

constexpr FingerBones kFingers[kFingerCount] = {
    {0.19f, 0.16f, {0.2f, 0.13f, 0.11f}},
    {0.065f, 0.04f, {0.22f, 0.14f, 0.115f}},
    {-0.06f, -0.07f, {0.205f, 0.135f, 0.11f}},
    {-0.18f, -0.19f, {0.16f, 0.105f, 0.095f}},
};

// Knuckles sit on a circle round the pen's line, at this angle (degrees,
// from +x towards +z: 90 is straight behind the line, 180 left of it), so
// that closed fingers reach round to the front of the pen.
constexpr float kKnuckleAngle = 160.0f;
constexpr float kMargin = 0.006f;

glm::vec3 OnCircle(float radius, float degrees, float y) {
  const float a = glm::radians(degrees);
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

std::vector<glm::vec3> Joints(float y, float spread, const std::array<float, 3>& length, bool closed,
                              float halfThickness) {
  const float longest = *std::max_element(length.begin(), length.end());
  // Straight bones between joints on a circle cut inside it; this radius
  // keeps even the longest bone's middle clear of the pen.
  const float reach = kGripClearRadius + halfThickness + kMargin;
  const float radius = std::sqrt(reach * reach + 0.25f * longest * longest);
  std::vector<glm::vec3> joints{OnCircle(radius, kKnuckleAngle, y)};
  if (closed) {
    // Wrapped round the pen: each bone a chord of the circle.
    float angle = kKnuckleAngle;
    for (float l : length) {
      angle += glm::degrees(2.0f * std::asin(std::min(1.0f, l / (2.0f * radius))));
      joints.push_back(OnCircle(radius, angle, y));
    }
    return joints;
  }
  // Open: nearly straight out to -x, each joint bending a little towards
  // the camera, so the hand cups without closing.
  constexpr float kStart = 186.0f;
  constexpr float kBends[3] = {0.0f, 24.0f, 22.0f};
  float heading = kStart;
  for (std::size_t i = 0; i < 3; ++i) {
    heading += kBends[i];
    const float a = glm::radians(heading);
    const glm::vec3 step(length[i] * std::cos(a), length[i] * spread, length[i] * std::sin(a));
    joints.push_back(joints.back() + step);
  }
  return joints;
}

}  // namespace

std::vector<glm::vec3> FingerJoints(int finger, bool closed, float halfThickness) {
  const FingerBones& f = kFingers[std::clamp(finger, 0, kFingerCount - 1)];
  return Joints(f.y, f.spread, f.length, closed, halfThickness);
}

std::vector<glm::vec3> PouchJoints(bool closed, float halfThickness, float lengthScale) {
  // As long as the middle two fingers, centred between index and little finger.
  const auto& a = kFingers[1].length;
  const auto& b = kFingers[2].length;
  std::array<float, 3> length{};
  for (std::size_t i = 0; i < 3; ++i) length[i] = 0.5f * (a[i] + b[i]) * lengthScale;
  const float y = 0.5f * (kFingers[0].y + kFingers[kFingerCount - 1].y);
  return Joints(y, 0.0f, length, closed, halfThickness);
}

std::vector<glm::vec3> ThumbJoints(bool closed) {
  // From the ball of the thumb up, to the left and out in front of the
  // pen's line (open), or folded across the front of the index finger (closed).
  if (closed) return {{0.22f, 0.15f, 0.19f}, {0.25f, 0.25f, -0.07f}, {0.09f, 0.27f, -0.3f}, {-0.1f, 0.25f, -0.34f}};
  return {{0.22f, 0.15f, 0.19f}, {0.25f, 0.28f, -0.05f}, {0.1f, 0.4f, -0.24f}, {-0.04f, 0.47f, -0.3f}};
}

}  // namespace content::models::hand
