#pragma once
// How a guest holds itself in each of its four moods, as offsets and turns of
// its six limbs over time: idling breathes, walking swings arms and legs and
// bobs, glad hops with both arms up, a hard day drops the shoulders and the
// head. The pose player and the preview both read these.
#include <array>

#include <glm/vec3.hpp>

#include "content/cutfood_models/GuestModels.h"

namespace content::cutfood_models {

enum class GuestMood { Idle, Walking, Glad, HardDay };

struct LimbPose {
  glm::vec3 offset{0.0f};       // added to the limb's pivot
  glm::vec3 turnDegrees{0.0f};  // the limb's local Euler angles
};

struct GuestPose {
  std::array<LimbPose, kGuestLimbCount> limbs;
  const LimbPose& operator[](GuestLimb l) const { return limbs[static_cast<std::size_t>(l)]; }
  LimbPose& operator[](GuestLimb l) { return limbs[static_cast<std::size_t>(l)]; }
};

// The pose `seconds` into a mood (every mood loops).
GuestPose PoseAt(GuestMood mood, float seconds);

// The mood the four animation flags ask for: a reaction wins over walking,
// walking over idling; with no flag set the guest idles.
GuestMood MoodFromFlags(bool idling, bool walking, bool glad, bool hardDay);

}  // namespace content::cutfood_models
