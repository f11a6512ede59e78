#pragma once
// The guests who come to the counter for a piece: 24 figures of our own
// (people, people in costume, animals and creatures; GuestKinds.h lists
// them), each split into the six limbs the pose player moves. A guest stands on y = 0 and faces +z; every
// limb's parts are built around its own pivot (a hip, a shoulder, the neck),
// so turning the limb's object swings it about that joint.
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "content/models/ColoredPart.h"

namespace content::cutfood_models {

inline constexpr int kGuestKindCount = 24;

enum class GuestLimb { Body = 0, Head = 1, LeftArm = 2, RightArm = 3, LeftLeg = 4, RightLeg = 5 };
inline constexpr int kGuestLimbCount = 6;

struct GuestLimbModel {
  models::ColoredParts parts;
  glm::vec3 pivot{0.0f};  // where the limb hangs in the figure
};

struct GuestModel {
  std::string name;  // "Chef", "Kid" ... "Alien"
  std::array<GuestLimbModel, kGuestLimbCount> limbs;
  float height = 0.0f;  // top of the head (or hat) above the feet
};

// "Chef" ... "Alien"; "" for an unknown kind.
const char* GuestName(int kind);
// Builds guest `kind` (0 to 23); an unknown kind logs and builds kind 0.
GuestModel BuildGuest(int kind);

}  // namespace content::cutfood_models
