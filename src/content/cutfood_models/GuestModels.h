#pragma once
// The guests who come to the counter for a piece: six figures of our own (a
// chef, a kid, a grandma, a robot, a cat and a bear), each split into the six
// limbs the pose player moves. A guest stands on y = 0 and faces +z; every
// limb's parts are built around its own pivot (a hip, a shoulder, the neck),
// so turning the limb's object swings it about that joint.
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "content/models/ColoredPart.h"

namespace content::cutfood_models {

inline constexpr int kGuestKindCount = 6;

enum class GuestLimb { Body = 0, Head = 1, LeftArm = 2, RightArm = 3, LeftLeg = 4, RightLeg = 5 };
inline constexpr int kGuestLimbCount = 6;

struct GuestLimbModel {
  models::ColoredParts parts;
  glm::vec3 pivot{0.0f};  // where the limb hangs in the figure
};

struct GuestModel {
  std::string name;  // "Chef", "Kid", "Grandma", "Robot", "Cat", "Bear"
  std::array<GuestLimbModel, kGuestLimbCount> limbs;
  float height = 0.0f;  // top of the head (or hat) above the feet
};

// "Chef" ... "Bear"; "" for an unknown kind.
const char* GuestName(int kind);
// Builds guest `kind` (0 to 5); an unknown kind logs and builds kind 0.
GuestModel BuildGuest(int kind);

}  // namespace content::cutfood_models
