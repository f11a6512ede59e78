/*
 * Computes limb poses purely from a mood and a time, keeping no state between calls. MoodFromFlags
 * reduces the flags to one mood, and PoseAt turns that mood and the seconds spent in it into
 * offsets and turns. A new GuestPose is zero throughout, so each case writes just the limbs it
 * moves and the others stay at rest.
 */
#include "content/cutfood_models/GuestPose.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace content::cutfood_models {
namespace {
constexpr float kTwoPi = glm::two_pi<float>();
constexpr float kWalkStepsPerSecond = 1.6f;  // full strides
constexpr float kHopsPerSecond = 2.0f;
}  // namespace

GuestPose PoseAt(GuestMood mood, float seconds) {
  GuestPose p;
  switch (mood) {
    case GuestMood::Idle: {
      // Breath takes 2 seconds a cycle and the head's sway 4, so the whole idle pose repeats every
      // 4 seconds.
      const float breath = std::sin(seconds * kTwoPi * 0.5f);
      p[GuestLimb::Body].offset.y = 0.015f * breath;
      p[GuestLimb::Head].offset.y = 0.015f * breath;
      p[GuestLimb::Head].turnDegrees.z = 3.0f * std::sin(seconds * kTwoPi * 0.25f);
      p[GuestLimb::LeftArm].offset.y = p[GuestLimb::RightArm].offset.y = 0.015f * breath;
      p[GuestLimb::LeftArm].turnDegrees.z = -4.0f;
      p[GuestLimb::RightArm].turnDegrees.z = 4.0f;
      break;
    }
    case GuestMood::Walking: {
      const float phase = seconds * kTwoPi * kWalkStepsPerSecond;
      const float swing = std::sin(phase);
      // The absolute cosine peaks twice a stride, when swing is 0 and the legs pass each other,
      // and drops to 0 at full swing.
      const float bob = 0.04f * std::abs(std::cos(phase));
      p[GuestLimb::LeftLeg].turnDegrees.x = 28.0f * swing;
      p[GuestLimb::RightLeg].turnDegrees.x = -28.0f * swing;
      // Each arm swings against the leg on its own side.
      p[GuestLimb::LeftArm].turnDegrees.x = -30.0f * swing;
      p[GuestLimb::RightArm].turnDegrees.x = 30.0f * swing;
      for (GuestLimb l : {GuestLimb::Body, GuestLimb::Head, GuestLimb::LeftArm, GuestLimb::RightArm}) p[l].offset.y = bob;
      p[GuestLimb::Body].turnDegrees.y = 4.0f * swing;
      break;
    }
    case GuestMood::Glad: {
      // The absolute value makes two hops of one sine cycle and the 0.5 cancels that, leaving 2
      // hops a second.
      const float hop = 0.14f * std::abs(std::sin(seconds * kTwoPi * kHopsPerSecond * 0.5f));
      const float wave = 12.0f * std::sin(seconds * kTwoPi * kHopsPerSecond);
      for (LimbPose& l : p.limbs) l.offset.y = hop;
      p[GuestLimb::LeftArm].turnDegrees.z = -150.0f - wave;
      p[GuestLimb::RightArm].turnDegrees.z = 150.0f + wave;
      p[GuestLimb::Head].turnDegrees.x = -10.0f;
      p[GuestLimb::LeftLeg].turnDegrees.z = -6.0f;
      p[GuestLimb::RightLeg].turnDegrees.z = 6.0f;
      break;
    }
    case GuestMood::HardDay: {
      // Shoulders down, head hung, a slow sigh.
      const float sigh = 0.01f * std::sin(seconds * kTwoPi * 0.3f);
      p[GuestLimb::Body].offset.y = -0.04f + sigh;
      p[GuestLimb::Body].turnDegrees.x = 8.0f;
      p[GuestLimb::Head].offset = {0.0f, -0.12f + sigh, 0.08f};
      p[GuestLimb::Head].turnDegrees = {28.0f, 0.0f, 0.0f};
      p[GuestLimb::LeftArm].offset = {0.03f, -0.1f + sigh, 0.05f};
      p[GuestLimb::RightArm].offset = {-0.03f, -0.1f + sigh, 0.05f};
      p[GuestLimb::LeftArm].turnDegrees = {12.0f, 0.0f, 3.0f};
      p[GuestLimb::RightArm].turnDegrees = {12.0f, 0.0f, -3.0f};
      break;
    }
  }
  return p;
}

GuestMood MoodFromFlags(bool idling, bool walking, bool glad, bool hardDay) {
  (void)idling;  // idling is also what no flag means
  // The order of these tests is the priority: walking and glad together give Glad.
  if (hardDay) return GuestMood::HardDay;
  if (glad) return GuestMood::Glad;
  if (walking) return GuestMood::Walking;
  return GuestMood::Idle;
}

}  // namespace content::cutfood_models
