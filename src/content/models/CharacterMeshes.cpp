/*
 * Builds a small standing figure for a skin number out of simple solids, each added to a
 * PartBuilder with a part name, a colour and a placement. BuildCharacterMesh turns the number into
 * a HandSkinLook, and the look's style picks one builder function. The builders share a Figure of
 * proportions and the helpers for head, body, limbs and hands, then add their own clothes on top.
 * Pieces are joined by overlapping, so many offsets below only work together with the Figure's
 * values: moving a head, body or hand means checking what is worn on it.
 */
#include "content/models/CharacterMeshes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/HandSkinLook.h"
#include "content/models/PartBuilder.h"
#include "content/models/Rgb.h"
#include "platform/engine/Log.h"
#include "platform/geometry/Ball.h"
#include "platform/geometry/Lathe.h"
#include "platform/geometry/Prism.h"
#include "platform/geometry/RoundedBox.h"
#include "platform/geometry/Torus.h"
#include "platform/geometry/Tube.h"

namespace content::models {

namespace {

using eng::Ball;
using eng::Lathe;
using eng::MeshData;
using eng::Prism;
using eng::RoundedBox;
using eng::StarOutline;
using eng::Torus;
using eng::Tube;
using eng::TubePoint;

const glm::vec4 kSkinTone = Rgb(0xF2C29E);
const glm::vec4 kEyeInk = Rgb(0x1E2233);
const glm::vec4 kWhite = Rgb(0xF7F7F2);

glm::mat4 At(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
// The scale applies first, about the shape's own origin, and the move second, so p is not scaled.
// A unit ball with s = {0.1, 0.2, 0.1} becomes an ellipsoid with those radii centred on p.
glm::mat4 AtScaled(const glm::vec3& p, const glm::vec3& s) { return glm::scale(At(p), s); }
// Likewise spins the shape about its own origin before moving it to p. Positive degrees about z
// tip the top towards -x, which is why the mirrored parts below multiply the angle by side.
glm::mat4 Turned(const glm::vec3& p, float degrees, const glm::vec3& axis) {
  return glm::rotate(At(p), glm::radians(degrees), axis);
}

// The figure's proportions: a big head on a small body, short limbs.
struct Figure {
  float headY = 0.18f;      // head centre
  float headRadius = 0.24f;
  float bodyBottom = -0.34f, bodyTop = -0.02f;
  float bodyRadius = 0.17f;
  float handRadius = 0.075f;
  glm::vec3 handAt{0.25f, -0.22f, 0.04f};  // the right hand; the left mirrors it
};

// A rounded body: a turned capsule from the hips to the shoulders.
MeshData Body(const Figure& f, float flare = 1.0f) {
  // The first and last points lie on the axis and close the ends. Flare widens only the two hip
  // rings, so the waist and shoulders keep their size: with flare 1.25 the ring at b + 0.06 grows
  // from 0.17 to 0.2125.
  const float b = f.bodyBottom, t = f.bodyTop, r = f.bodyRadius;
  return Lathe({{0.0f, b - 0.02f}, {r * 0.8f * flare, b}, {r * flare, b + 0.06f}, {r, (b + t) * 0.5f},
                {r * 0.92f, t - 0.04f}, {r * 0.55f, t + 0.02f}, {0.0f, t + 0.03f}},
               24);
}

void Eyes(PartBuilder& out, const Figure& f, const glm::vec4& color = kEyeInk, float size = 0.034f) {
  // The eye centres sit just under the skin: z is 0.216 where the head's surface is at about
  // 0.224. Their half depth of 0.0204 brings the fronts to 0.236, so they show as shallow bumps.
  const float z = f.headRadius * 0.9f;
  for (float side : {-1.0f, 1.0f})
    out.Add("eyes", color, Ball(1.0f, 12, 8), AtScaled({side * 0.085f, f.headY + 0.02f, z}, {size, size * 1.3f, size * 0.6f}));
}

// Arms hang from the shoulders to the hands; legs are two short stubs.
void Limbs(PartBuilder& out, const Figure& f, const glm::vec4& sleeve, const glm::vec4& legs, float armRadius = 0.045f) {
  for (float side : {-1.0f, 1.0f}) {
    // The arm starts inside the body, which hides its upper end. With the default Figure the
    // shoulder is at x 0.136 and the hand at 0.25; the middle point at 0.193 is pushed out by 0.03
    // to bend the elbow away from the body.
    const glm::vec3 shoulder(side * (f.bodyRadius * 0.8f), f.bodyTop - 0.06f, 0.0f);
    const glm::vec3 hand(side * f.handAt.x, f.handAt.y, f.handAt.z);
    out.Add("sleeve", sleeve, Tube({{shoulder, armRadius, armRadius}, {(shoulder + hand) * 0.5f + glm::vec3(side * 0.03f, 0, 0), armRadius, armRadius},
                                    {hand, armRadius * 0.9f, armRadius * 0.9f}}));
    // The leg begins 0.02 above the body's hip ring, so its top is buried, and it ends inside the
    // shoe.
    out.Add("legs", legs, Tube({{{side * 0.08f, f.bodyBottom + 0.02f, 0.0f}, 0.055f, 0.055f},
                                {{side * 0.085f, -0.47f, 0.01f}, 0.05f, 0.05f}}));
    out.Add("shoes", Rgb(0x3A3F4F), RoundedBox({0.11f, 0.06f, 0.15f}, 0.028f, 3), At({side * 0.085f, -0.475f, 0.03f}));
  }
}

// Uses the same handAt as the sleeve ends in Limbs, so the ball swallows the end of the arm. Pass
// both the same Figure.
void Hands(PartBuilder& out, const Figure& f, const glm::vec4& color, float scale = 1.0f) {
  for (float side : {-1.0f, 1.0f})
    out.Add("hands", color, Ball(f.handRadius * scale, 16, 10), At({side * f.handAt.x, f.handAt.y, f.handAt.z}));
}

// The eyes are placed for a ball of headRadius; a head of another form needs its own, as in Robot.
void Head(PartBuilder& out, const Figure& f, const glm::vec4& color) {
  out.Add("head", color, Ball(f.headRadius, 28, 18), At({0.0f, f.headY, 0.0f}));
  Eyes(out, f);
}

// 0: a kid in a blue shirt with a brown mop of hair.
void Kid(PartBuilder& out, const HandSkinLook& look) {
  const Figure f;
  Head(out, f, look.palm);
  // Raised and set back so it covers the crown but not the face: its top is at 0.45 against the
  // head's 0.42, while at the eyes its surface is at z 0.193, behind the head's 0.224.
  out.Add("hair", Rgb(0x6B4226), Ball(1.0f, 24, 14), AtScaled({0.0f, f.headY + 0.07f, -0.03f}, {0.255f, 0.2f, 0.245f}));
  out.Add("body", look.cuff, Body(f));
  Limbs(out, f, look.cuff, Rgb(0x3E5C8A));
  Hands(out, f, look.palm);
  for (int i = 0; i < 2; ++i)
    out.Add("detail", look.pattern, Ball(0.018f, 10, 6), At({0.0f, -0.09f - 0.09f * static_cast<float>(i), f.bodyRadius * 0.97f}));
}

// 1: a hero in red with white-cuffed red gloves and a red cap.
void Hero(PartBuilder& out, const HandSkinLook& look) {
  const Figure f;
  Head(out, f, kSkinTone);
  out.Add("cap", look.palm, Lathe({{0.255f, 0.0f}, {0.25f, 0.06f}, {0.2f, 0.14f}, {0.1f, 0.19f}, {0.0f, 0.2f}}, 28),
          At({0.0f, f.headY + 0.03f, 0.0f}));
  // The peak reaches from z 0.16 to 0.32, so its back edge is hidden inside the cap.
  out.Add("cap", look.palm, RoundedBox({0.28f, 0.025f, 0.16f}, 0.012f, 2), At({0.0f, f.headY + 0.04f, 0.24f}));
  out.Add("body", look.palm, Body(f));
  out.Add("belt", look.cuff, Torus(f.bodyRadius * 1.0f, 0.02f, 32, 8), At({0.0f, -0.2f, 0.0f}));
  Limbs(out, f, look.palm, Rgb(0x2B3A67));
  Hands(out, f, look.fingers, 1.25f);
  // The glove rings lean with the forearm, which runs outwards on its way down to the hand.
  for (float side : {-1.0f, 1.0f})
    out.Add("belt", look.cuff, Torus(0.06f, 0.022f, 24, 8), Turned({side * (f.handAt.x - 0.035f), f.handAt.y + 0.06f, f.handAt.z}, side * 25.0f, {0, 0, 1}));
}

// 2: a snow kid: blue coat and mittens, a bobble hat, a fluffy white scarf.
void SnowKid(PartBuilder& out, const HandSkinLook& look) {
  const Figure f;
  Head(out, f, kSkinTone);
  out.Add("hat", look.palm, Lathe({{0.252f, 0.0f}, {0.245f, 0.08f}, {0.19f, 0.17f}, {0.08f, 0.23f}, {0.0f, 0.24f}}, 28),
          At({0.0f, f.headY + 0.04f, 0.0f}));
  out.Add("fluff", look.cuff, Torus(0.245f, 0.035f, 36, 10), At({0.0f, f.headY + 0.05f, 0.0f}));
  out.Add("fluff", look.cuff, Ball(0.07f, 16, 10), At({0.0f, f.headY + 0.3f, 0.0f}));
  // The scarf covers the seam where the head sinks into the top of the body.
  out.Add("fluff", look.cuff, Torus(0.13f, 0.045f, 32, 10), At({0.0f, f.bodyTop - 0.01f, 0.0f}));
  out.Add("body", look.palm, Body(f, 1.1f));
  Limbs(out, f, look.palm, Rgb(0x2A3550));
  // Mittens: a pouch and a thumb.
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 at(side * f.handAt.x, f.handAt.y, f.handAt.z);
    out.Add("hands", look.fingers, Ball(1.0f, 16, 10), AtScaled(at, {0.075f, 0.095f, 0.07f}));
    // The minus sign puts each thumb on the side nearer the body.
    out.Add("hands", look.fingers, Ball(0.035f, 12, 8), At(at + glm::vec3(-side * 0.06f, 0.02f, 0.02f)));
  }
  out.Add("detail", look.pattern, Prism(StarOutline(6, 0.06f, 0.022f), 0.01f), At({0.0f, -0.16f, f.bodyRadius * 1.04f}));
}

// 3: a robot: box head with an antenna and glowing eyes, box body, bolts.
void Robot(PartBuilder& out, const HandSkinLook& look) {
  Figure f;
  // Set before Limbs and the hand loop, since both read it; a later change would part the hands
  // from the arms.
  f.handAt = {0.27f, -0.22f, 0.04f};
  out.Add("head", look.palm, RoundedBox({0.42f, 0.34f, 0.36f}, 0.05f, 3), At({0.0f, f.headY, 0.0f}), 30.0f);
  // At z 0.18, the front face of the 0.36 deep head, the eyes are half sunk and half standing out.
  for (float side : {-1.0f, 1.0f})
    out.Add("glow", look.detail, RoundedBox({0.09f, 0.06f, 0.03f}, 0.012f, 2), At({side * 0.09f, f.headY + 0.02f, 0.18f}));
  out.Add("glow", look.detail, Ball(0.04f, 12, 8), At({0.0f, f.headY + 0.32f, 0.0f}));
  // The rod starts inside the head box and ends inside the ball above, which reaches down to headY
  // + 0.28.
  out.Add("metal", look.cuff, Tube({{{0.0f, f.headY + 0.15f, 0.0f}, 0.015f, 0.015f}, {{0.0f, f.headY + 0.3f, 0.0f}, 0.012f, 0.012f}}));
  // The turn of -90 degrees on the right and +90 on the left points both bolts outwards from the
  // 0.42 wide head.
  for (float side : {-1.0f, 1.0f})
    out.Add("metal", look.cuff, Lathe({{0.05f, 0.0f}, {0.05f, 0.04f}, {0.0f, 0.045f}}, 16), Turned({side * 0.21f, f.headY, 0.0f}, -side * 90.0f, {0, 0, 1}));
  out.Add("body", look.fingers, RoundedBox({0.34f, 0.3f, 0.26f}, 0.04f, 3), At({0.0f, -0.19f, 0.0f}), 30.0f);
  out.Add("detail", look.pattern, RoundedBox({0.14f, 0.1f, 0.02f}, 0.01f, 2), At({0.0f, -0.16f, 0.13f}), 30.0f);
  out.Add("glow", look.detail, Ball(0.025f, 10, 6), At({0.0f, -0.16f, 0.142f}));
  Limbs(out, f, look.cuff, look.cuff, 0.035f);
  for (float side : {-1.0f, 1.0f})
    out.Add("hands", look.pattern, RoundedBox({0.1f, 0.1f, 0.1f}, 0.02f, 2), At({side * f.handAt.x, f.handAt.y, f.handAt.z}), 30.0f);
}

// 4: a golden king: gold robe and gloves, a crown with a red gem.
void King(PartBuilder& out, const HandSkinLook& look) {
  const Figure f;
  Head(out, f, kSkinTone);
  // A crown: a band and five points round the top of the head.
  const float crownY = f.headY + 0.16f;
  out.Add("crown", look.palm, Lathe({{0.16f, 0.0f}, {0.17f, 0.07f}, {0.155f, 0.07f}, {0.145f, 0.01f}}, 32), At({0.0f, crownY, 0.0f}));
  for (int i = 0; i < 5; ++i) {
    // Steps of 72 degrees share the circle among five points. The first, at 90 degrees, has sine 1
    // and so stands at the front, above the gem.
    const float a = glm::radians(90.0f + 72.0f * static_cast<float>(i));
    out.Add("crown", look.palm, Lathe({{0.035f, 0.0f}, {0.0f, 0.1f}}, 12),
            At({0.158f * std::cos(a), crownY + 0.06f, 0.158f * std::sin(a)}));
  }
  out.Add("gem", look.detail, Ball(0.03f, 14, 8), At({0.0f, crownY + 0.035f, 0.17f}));
  // The hem trim below uses 1.23 to follow this flare of 1.25; change the two together.
  out.Add("body", look.palm, Body(f, 1.25f));
  out.Add("trim", look.pattern, Torus(f.bodyRadius * 1.23f, 0.025f, 36, 8), At({0.0f, f.bodyBottom + 0.05f, 0.0f}));
  out.Add("trim", kWhite, Torus(0.13f, 0.04f, 32, 10), At({0.0f, f.bodyTop - 0.01f, 0.0f}));
  Limbs(out, f, look.palm, Rgb(0x8B1A2B));
  Hands(out, f, look.fingers, 1.1f);
}

// 5: a zebra: white head and body in black stripes, ears and a mane.
void Zebra(PartBuilder& out, const HandSkinLook& look) {
  const Figure f;
  Head(out, f, look.palm);
  out.Add("snout", Rgb(0x4A4A50), Ball(1.0f, 18, 10), AtScaled({0.0f, f.headY - 0.08f, 0.19f}, {0.12f, 0.085f, 0.09f}));
  for (float side : {-1.0f, 1.0f})
    out.Add("stripes", look.pattern, Lathe({{0.05f, 0.0f}, {0.045f, 0.06f}, {0.0f, 0.15f}}, 14),
            Turned({side * 0.13f, f.headY + 0.17f, -0.02f}, -side * 20.0f, {0, 0, 1}));
  // Tipped so that the front end rises and the back end drops, following the curve of the head.
  out.Add("stripes", look.pattern, RoundedBox({0.05f, 0.08f, 0.34f}, 0.02f, 2), Turned({0.0f, f.headY + 0.22f, -0.06f}, -20.0f, {1, 0, 0}));
  // Stripes: thin rings round the head and the body.
  for (int i = 0; i < 3; ++i) {
    const float y = f.headY + 0.1f - 0.07f * static_cast<float>(i);
    // The radius of the head's cross-section at height y, plus 0.004 to keep the ring proud of the
    // surface: 0.1 above the centre it is 0.218 + 0.004. The max keeps the root valid if a ring is
    // ever moved beyond the head.
    const float r = std::sqrt(std::max(0.0f, f.headRadius * f.headRadius - (y - f.headY) * (y - f.headY))) + 0.004f;
    out.Add("stripes", look.pattern, Torus(r, 0.012f, 32, 6), Turned({0.0f, y, -0.01f}, 0.0f, {1, 0, 0}));
  }
  out.Add("body", look.palm, Body(f));
  for (int i = 0; i < 3; ++i)
    out.Add("stripes", look.pattern, Torus(f.bodyRadius + 0.004f, 0.016f, 32, 6), At({0.0f, -0.1f - 0.07f * static_cast<float>(i), 0.0f}));
  Limbs(out, f, look.palm, look.pattern);
  Hands(out, f, look.fingers);
}

// 6: a boxer: red headguard, huge red gloves, white shorts.
void Boxer(PartBuilder& out, const HandSkinLook& look) {
  Figure f;
  // Fists raised and held forward; the arms follow because Limbs reads the same point.
  f.handAt = {0.27f, -0.12f, 0.12f};
  Head(out, f, kSkinTone);
  out.Add("guard", look.palm, Lathe({{0.25f, 0.0f}, {0.255f, 0.08f}, {0.2f, 0.16f}, {0.0f, 0.2f}}, 28), At({0.0f, f.headY + 0.05f, -0.01f}));
  for (float side : {-1.0f, 1.0f})
    out.Add("guard", look.palm, Ball(1.0f, 16, 10), AtScaled({side * 0.23f, f.headY, 0.0f}, {0.05f, 0.1f, 0.1f}));
  out.Add("body", kSkinTone, Body(f));
  // Wider than the body's 0.17, so the shorts enclose it. The trim sits on their upper ring,
  // radius 0.185 at y -0.2.
  out.Add("shorts", look.cuff, Lathe({{0.0f, -0.36f}, {0.19f, -0.35f}, {0.185f, -0.2f}, {0.0f, -0.19f}}, 24));
  out.Add("trim", look.pattern, Torus(0.185f, 0.018f, 32, 8), At({0.0f, -0.2f, 0.0f}));
  Limbs(out, f, kSkinTone, kSkinTone);
  Hands(out, f, look.fingers, 1.7f);
}

// 7: a wizard: a long purple robe, a tall starry hat, a white beard.
void Wizard(PartBuilder& out, const HandSkinLook& look) {
  const Figure f;
  Head(out, f, kSkinTone);
  out.Add("beard", kWhite, Ball(1.0f, 18, 12), AtScaled({0.0f, f.headY - 0.14f, 0.12f}, {0.15f, 0.17f, 0.1f}));
  const float brimY = f.headY + 0.1f;
  out.Add("hat", look.cuff, Lathe({{0.34f, 0.0f}, {0.33f, 0.025f}, {0.2f, 0.03f}, {0.15f, 0.16f}, {0.07f, 0.34f}, {0.0f, 0.44f}}, 32),
          Turned({0.0f, brimY, -0.02f}, -8.0f, {1, 0, 0}));
  out.Add("stars", look.pattern, Prism(StarOutline(5, 0.05f, 0.022f), 0.012f), Turned({0.02f, brimY + 0.13f, 0.165f}, 12.0f, {1, 0, 0}));
  out.Add("stars", look.pattern, Prism(StarOutline(5, 0.035f, 0.015f), 0.01f), Turned({-0.05f, brimY + 0.25f, 0.1f}, 12.0f, {1, 0, 0}));
  // Replaces Body and reaches down to -0.5. Limbs still adds legs and shoes, but they fit inside
  // the robe's wide skirt and stay hidden.
  out.Add("body", look.palm, Lathe({{0.0f, -0.5f}, {0.25f, -0.49f}, {0.2f, -0.25f}, {0.15f, -0.06f}, {0.1f, 0.0f}, {0.0f, 0.02f}}, 28));
  out.Add("stars", look.pattern, Torus(0.245f, 0.018f, 36, 8), At({0.0f, -0.47f, 0.0f}));
  // At this height and x the robe's surface is at about z 0.202, so 0.205 keeps the star on it; a
  // change to the robe's profile moves that surface.
  out.Add("stars", look.pattern, Prism(StarOutline(5, 0.045f, 0.02f), 0.012f), At({0.06f, -0.3f, 0.205f}));
  Limbs(out, f, look.palm, look.palm, 0.05f);
  Hands(out, f, look.fingers);
}

}  // namespace

ColoredParts BuildCharacterMesh(int skin) {
  // Replaced before the look is made, so a bad number still yields a full character. The range
  // test belongs to HandSkinLook but the message prints kCharacterCount - 1, so the two must
  // agree.
  if (!HandSkinLook::IsSkin(skin)) {
    eng::Log::Error(fmt::format("BuildCharacterMesh: no skin {} (skins are 0 to {}); building skin 0", skin,
                                kCharacterCount - 1));
    skin = 0;
  }
  const HandSkinLook look(skin);
  PartBuilder out;
  // Chosen by style, not by skin number, so a character stays matched to the look it is coloured
  // from. There is no default: a new HandStyle without a case here would add no parts.
  switch (look.style) {
    case HandStyle::Bare: Kid(out, look); break;
    case HandStyle::Glove: Hero(out, look); break;
    case HandStyle::Mitten: SnowKid(out, look); break;
    case HandStyle::Robot: Robot(out, look); break;
    case HandStyle::Golden: King(out, look); break;
    case HandStyle::Zebra: Zebra(out, look); break;
    case HandStyle::Boxing: Boxer(out, look); break;
    case HandStyle::Wizard: Wizard(out, look); break;
  }
  return out.Finish();
}

}  // namespace content::models
