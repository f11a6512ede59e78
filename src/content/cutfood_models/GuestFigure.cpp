/*
 * Turns a Figure's proportions and colours into coloured parts in six limb builders, and supplies
 * the faces, hats and skirts that go over them. Head, arm and leg parts are placed relative to
 * their own joint, but body parts are placed from the floor, so a height from one cannot be reused
 * in the other unchanged. The joint positions are not stored here: BuildGuest derives them later
 * from the same Figure.
 */
#include "content/cutfood_models/GuestFigure.h"

#include <glm/geometric.hpp>

#include "content/cutfood_models/ArtShapes.h"
#include "platform/geometry/Ball.h"
#include "platform/geometry/RoundedBox.h"
#include "platform/geometry/Tube.h"

namespace content::cutfood_models {
namespace {

using models::PartBuilder;
using models::Rgb;
using glm::vec3;
using glm::vec4;

// The box is centred on its origin while the tube hangs down from it, so callers shift only the
// box, by half its length. `sideways` leans the tube's lower end and has no effect on a box.
eng::MeshData Limb(float length, float radius, bool boxy, float sideways) {
  if (boxy) return eng::RoundedBox({radius * 2.0f, length, radius * 2.0f}, radius * 0.4f, 2);
  return eng::Tube({{vec3(0.0f), radius, radius}, {vec3(sideways, -length, 0.0f), radius * 0.92f, radius * 0.92f}},
                   {.sides = 14});
}

}  // namespace

void BuildFigure(Builders& b, const Figure& f) {
  // A negative alpha marks the hand colour as unset, as in the Figure default of -1.
  const vec4 hand = f.hand.a < 0.0f ? f.skin : f.hand;
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    PartBuilder& leg = b[side < 0 ? GuestLimb::LeftLeg : GuestLimb::RightLeg];
    // The leg's round end stays inside the shoe, above the floor.
    const float legLength = f.boxyLimbs ? f.hipY - 0.1f : f.hipY - f.legRadius - 0.02f;
    eng::MeshData l = Limb(legLength, f.legRadius, f.boxyLimbs, 0.0f);
    leg.Add("trousers", f.bottom, std::move(l), f.boxyLimbs ? At({0.0f, -legLength * 0.5f, 0.0f}) : glm::mat4(1.0f));
    // The shoe is 0.14 high and centred 0.07 above the floor, so its sole rests on y = 0 once the
    // leg hangs at hipY.
    leg.Add("shoes", f.shoes, eng::RoundedBox({f.legRadius * 2.3f, 0.14f, f.legRadius * 3.4f}, 0.06f, 3),
            At({0.0f, -f.hipY + 0.07f, f.legRadius * 0.6f}));

    PartBuilder& arm = b[side < 0 ? GuestLimb::LeftArm : GuestLimb::RightArm];
    arm.Add("sleeves", f.top, Limb(f.armLength, f.armRadius, f.boxyLimbs, 0.06f * s),
            f.boxyLimbs ? At({0.0f, -f.armLength * 0.5f, 0.0f}) : glm::mat4(1.0f));
    // The round hand sits 0.07 outwards to follow the round sleeve's 0.06 lean; the box hand stays
    // straight below the shoulder. roundHands and boxyLimbs are separate flags, so a boxy kind
    // sets both.
    if (f.roundHands)
      arm.Add("hands", hand, eng::Ball(f.armRadius * 1.25f, 14, 8), At({0.07f * s, -f.armLength - 0.04f, 0.0f}));
    else
      arm.Add("hands", hand, eng::RoundedBox(vec3(f.armRadius * 2.4f), 0.04f, 2), At({0.0f, -f.armLength - 0.06f, 0.0f}));
  }
  b[GuestLimb::Body].Add("top", f.top, eng::RoundedBox(f.torso, f.torsoRound, 4), At({0.0f, f.hipY + f.torso.y * 0.5f, 0.0f}));
}

// Eye centres lie at 0.97r, just inside the surface: with r = 0.3 and size 0.055 each eye stands
// out by 0.046.
void Eyes(PartBuilder& head, float r, float centreY, float apart, float size, vec4 colour) {
  for (int side = -1; side <= 1; side += 2) {
    const vec3 dir = glm::normalize(vec3(apart * static_cast<float>(side), 0.12f, 0.92f));
    head.Add("eyes", colour, eng::Ball(size, 12, 8), At(vec3(0.0f, centreY, 0.0f) + dir * (r * 0.97f)));
  }
}

// A unit ball squashed to half-sizes 0.11, 0.035 and 0.04. Only its position follows r, so a
// bigger head gets the same size of mouth.
void Smile(PartBuilder& head, float r, float centreY, vec4 colour) {
  const vec3 dir = glm::normalize(vec3(0.0f, -0.32f, 0.95f));
  head.Add("mouth", colour, eng::Ball(1.0f, 14, 8), At(vec3(0.0f, centreY, 0.0f) + dir * (r * 0.96f), {-15.0f, 0.0f, 0.0f}, {0.11f, 0.035f, 0.04f}));
}

void Cheeks(PartBuilder& head, float r, float centreY, vec4 colour) {
  for (int side = -1; side <= 1; side += 2) {
    const vec3 dir = glm::normalize(vec3(0.62f * static_cast<float>(side), -0.15f, 0.78f));
    head.Add("cheeks", colour, eng::Ball(1.0f, 12, 8), At(vec3(0.0f, centreY, 0.0f) + dir * (r * 0.95f), {}, {0.07f, 0.045f, 0.04f}));
  }
}

void RoundHead(Builders& b, const Figure& f, vec4 skin) {
  PartBuilder& head = b[GuestLimb::Head];
  head.Add("face", skin, eng::Ball(f.headRadius, 24, 14), At({0.0f, f.headRadius, 0.0f}));
  Eyes(head, f.headRadius, f.headRadius);
}

// `dir` may have any length except zero, which cannot be normalised. With r = 0.3, straight up and
// out = 1, the point is at y = 0.6; a larger `out` lifts it off the head.
vec3 OnHead(float r, const vec3& dir, float out) { return vec3(0.0f, r, 0.0f) + glm::normalize(dir) * (r * out); }

void Skirt(Builders& b, const Figure& f, vec4 colour, float hemY, float hemRadius) {
  // Half the torso's wider side plus 0.02, so the round waist clears it: the default 0.62 by 0.4
  // torso gives 0.33.
  const float waist = std::max(f.torso.x, f.torso.z) * 0.5f + 0.02f;
  b[GuestLimb::Body].Add("skirt", colour,
                         Turned({{hemRadius, hemY}, {hemRadius * 0.9f, hemY + (f.hipY - hemY) * 0.5f}, {waist, f.hipY + 0.15f},
                                 {waist * 0.9f, f.hipY + 0.3f}}));
}

void BrimmedHat(PartBuilder& head, float r, vec4 colour, vec4 band, float crownHeight, float brimRadius, float crownTaper) {
  // The head's top is at 2r, so the crown must be taller than 0.45r to cover it (0.135 for r =
  // 0.3).
  const float base = r * 1.55f;
  head.Add("hat", colour, Cylinder(brimRadius, 0.04f, 32), At({0.0f, base, 0.0f}));
  head.Add("hat", colour,
           Turned({{r * 0.78f, base}, {r * 0.78f * crownTaper, base + crownHeight}}));
  head.Add("hatband", band, Cylinder(r * 0.8f, crownHeight * 0.22f, 32), At({0.0f, base + 0.035f, 0.0f}));
}

void Pair(PartBuilder& head, const char* part, vec4 colour, const eng::MeshData& shape, const vec3& at, const vec3& turnDegrees,
          const vec3& scale) {
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    // Mirroring in x negates the x position and the turns about y and z, but keeps the turn about
    // x. The shape itself is not mirrored, so it should be symmetric from left to right.
    head.Add(part, colour, shape, At({at.x * s, at.y, at.z}, {turnDegrees.x, turnDegrees.y * s, turnDegrees.z * s}, scale));
  }
}

}  // namespace content::cutfood_models
