/*
 * Maps a kind number to a builder function and assembles the finished guest from what that
 * function makes. A builder sets its Figure, calls BuildFigure for the legs, arms and torso, adds
 * its own body and head parts, and returns the Figure. BuildGuest then reads that Figure for the
 * joint positions, measures the height and collects each limb's parts. Proportions have to be
 * final before BuildFigure runs: a later change would move the joints but not the parts already
 * built.
 */
#include "content/cutfood_models/GuestModels.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "content/cutfood_models/ArtShapes.h"
#include "content/cutfood_models/GuestKinds.h"
#include "content/models/PartBuilder.h"
#include "content/models/Rgb.h"
#include "platform/engine/Log.h"
#include "platform/geometry/Ball.h"
#include "platform/geometry/Prism.h"
#include "platform/geometry/RoundedBox.h"
#include "platform/geometry/Torus.h"
#include "platform/geometry/Tube.h"

namespace content::cutfood_models {
namespace {

using models::PartBuilder;
using models::Rgb;
using glm::vec3;
using glm::vec4;

// One row of the kind table: the name shown by GuestName and the function that fills the builders
// and returns the proportions it used.
struct Kind {
  const char* name;
  Figure (*build)(Builders&);
};

// A row's position is its kind number, so reordering rows changes which guest a number gives. The
// count is fixed by kGuestKindCount: too many rows fail to compile, but too few leave null names
// and functions at the end.
constexpr std::array<Kind, kGuestKindCount> kKinds{{
    {"Chef", Chef},         {"Kid", Kid},           {"Grandma", Grandma},   {"Robot", Robot},       {"Cat", Cat},
    {"Bear", Bear},         {"Wizard", Wizard},     {"Pirate", Pirate},     {"Astronaut", Astronaut}, {"Cowboy", Cowboy},
    {"Princess", Princess}, {"Builder", Builder},   {"Graduate", Graduate}, {"Viking", Viking},     {"Clown", Clown},
    {"Snowman", Snowman},   {"Penguin", Penguin},   {"Frog", Frog},         {"Rabbit", Rabbit},     {"Pig", Pig},
    {"Fox", Fox},           {"Panda", Panda},       {"Mouse", Mouse},       {"Alien", Alien},
}};

}  // namespace

// Keeps the default hip height of 0.9, so the torso's top is at 1.68 and the neck joint at 1.74.
Figure Chef(Builders& b) {
  Figure f;
  f.top = Rgb(0xF6F5EE);
  f.bottom = Rgb(0x34343E);
  f.torso = {0.66f, 0.78f, 0.42f};
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // The double row of buttons and the red neckerchief.
  for (int row = 0; row < 3; ++row)
    for (int side = -1; side <= 1; side += 2)
      body.Add("buttons", Rgb(0x2E2E36), eng::Ball(0.035f, 10, 6),
               At({0.11f * static_cast<float>(side), f.hipY + 0.2f + 0.17f * static_cast<float>(row), f.torso.z * 0.5f}));
  // The ring is centred on the torso's top and is 0.06 thick in radius, which hides the 0.06 gap
  // below the head.
  body.Add("scarf", Rgb(0xD8342C), eng::Torus(0.17f, 0.06f, 24, 10), At({0.0f, f.hipY + f.torso.y, 0.0f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  Smile(head, f.headRadius, f.headRadius);
  // A curled moustache and the tall puffed hat.
  for (int side = -1; side <= 1; side += 2)
    head.Add("moustache", Rgb(0x4A3020), eng::Ball(1.0f, 12, 8),
             At({0.07f * static_cast<float>(side), f.headRadius * 0.85f, f.headRadius * 0.93f}, {0.0f, 0.0f, 20.0f * static_cast<float>(side)}, {0.09f, 0.035f, 0.04f}));
  const float r = f.headRadius;
  // Profile points are radius and height above the neck joint. The hat is widest at 1.4r and ends
  // at 2.95r, which is 0.885 for r = 0.3, so the chef's overall height comes to 1.74 + 0.885 =
  // 2.625.
  head.Add("hat", Rgb(0xFFFFFF),
           Turned({{r * 0.95f, r * 1.45f}, {r * 1.0f, r * 1.9f}, {r * 1.35f, r * 2.3f}, {r * 1.4f, r * 2.6f},
                   {r * 1.1f, r * 2.85f}, {r * 0.5f, r * 2.95f}}));
  head.Add("hatband", Rgb(0xE8E6DC), Cylinder(r * 1.0f, r * 0.35f), At({0.0f, r * 1.35f, 0.0f}));
  return f;
}

// Childlike proportions come from shorter limbs and torso with a head larger than the default:
// 0.64 across against a torso 0.5 wide.
Figure Kid(Builders& b) {
  Figure f;
  f.hipY = 0.55f;
  f.legRadius = 0.09f;
  f.hipX = 0.12f;
  f.torso = {0.5f, 0.5f, 0.34f};
  f.torsoRound = 0.13f;
  f.shoulderX = 0.31f;
  f.armLength = 0.44f;
  f.armRadius = 0.07f;
  f.headRadius = 0.32f;
  f.top = Rgb(0xFFC83A);
  f.bottom = Rgb(0x2F6FD0);
  f.shoes = Rgb(0xE04848);
  f.skin = Rgb(0xF7CFA6);
  BuildFigure(b, f);
  // Blue stripes round the shirt.
  for (int i = 0; i < 2; ++i)
    b[GuestLimb::Body].Add("stripes", Rgb(0x3B8FE0), eng::RoundedBox({f.torso.x + 0.02f, 0.07f, f.torso.z + 0.02f}, 0.03f, 2),
                           At({0.0f, f.hipY + 0.17f + 0.17f * static_cast<float>(i), 0.0f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  Smile(head, f.headRadius, f.headRadius);
  Cheeks(head, f.headRadius, f.headRadius);
  const float r = f.headRadius;
  // A red cap worn a little back, its peak forward.
  head.Add("cap", Rgb(0xE23B3B), Turned({{r * 0.97f, r * 1.25f}, {r * 0.92f, r * 1.55f}, {r * 0.7f, r * 1.88f}, {r * 0.3f, r * 2.04f}}));
  // Before its tilt the peak runs from 0.5r to 1.4r in z, so its rear part is buried in the head
  // and no gap shows at the cap's edge.
  head.Add("cap", Rgb(0xE23B3B), eng::RoundedBox({r * 1.3f, 0.04f, r * 0.9f}, 0.018f, 2), At({0.0f, r * 1.3f, r * 0.95f}, {-8.0f, 0.0f, 0.0f}));
  head.Add("hair", Rgb(0x6A4024), eng::Ball(1.0f, 12, 8), At({0.0f, r * 1.3f, r * 0.72f}, {}, {0.24f, 0.07f, 0.12f}));
  return f;
}

Figure Grandma(Builders& b) {
  Figure f;
  f.hipY = 0.8f;
  f.torso = {0.56f, 0.62f, 0.38f};
  f.shoulderX = 0.37f;
  f.armLength = 0.56f;
  f.top = Rgb(0x8A5AB8);
  f.bottom = Rgb(0xE8D8C8);  // stockings
  f.shoes = Rgb(0x5A2E2A);
  f.legRadius = 0.085f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // A long flared skirt and a pink shawl over the shoulders.
  body.Add("skirt", Rgb(0x6A3E98), Turned({{0.5f, f.hipY - 0.5f}, {0.44f, f.hipY - 0.2f}, {0.34f, f.hipY + 0.15f}, {0.29f, f.hipY + 0.3f}}));
  // Stretching the ring by 1.25 in x takes its outer edge to (0.24 + 0.1) * 1.25 = 0.425, past the
  // shoulder joints at 0.37.
  body.Add("shawl", Rgb(0xF09AB8), eng::Torus(0.24f, 0.1f, 28, 10), At({0.0f, f.hipY + f.torso.y - 0.06f, 0.0f}, {}, {1.25f, 1.0f, 1.0f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Smile(head, r, r);
  Cheeks(head, r, r);
  // Grey hair with a bun on top, round glasses.
  head.Add("hair", Rgb(0xCFCFD6), eng::Ball(r * 1.04f, 24, 14), At({0.0f, r * 1.12f, -r * 0.12f}, {}, {1.0f, 0.8f, 1.0f}));
  head.Add("hair", Rgb(0xCFCFD6), eng::Ball(r * 0.42f, 18, 10), At({0.0f, r * 2.05f, -r * 0.2f}));
  for (int side = -1; side <= 1; side += 2) {
    // The same direction as Eyes uses with its default `apart`, so each rim is centred on an eye.
    // Change both together. The rims sit at 1.04r, in front of the eye centres at 0.97r.
    const vec3 dir = glm::normalize(vec3(0.36f * static_cast<float>(side), 0.12f, 0.92f));
    head.Add("glasses", Rgb(0x8A6A2A), eng::Torus(0.085f, 0.016f, 20, 6), At(vec3(0.0f, r, 0.0f) + dir * (r * 1.04f), {90.0f, 0.0f, 0.0f}));
  }
  return f;
}

// Uses box limbs and box hands, and builds its head from fixed sizes instead of calling RoundHead.
// headRadius and skin therefore have no effect on this guest; the hand colour is set explicitly.
Figure Robot(Builders& b) {
  Figure f;
  f.top = Rgb(0x9AA8B8);
  f.bottom = Rgb(0x7A8898);
  f.shoes = Rgb(0x4A5664);
  f.hand = Rgb(0xC9D2DC);
  f.torso = {0.7f, 0.7f, 0.46f};
  f.torsoRound = 0.06f;
  f.boxyLimbs = true;
  f.roundHands = false;
  f.shoulderX = 0.45f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // A chest panel with lights.
  body.Add("panel", Rgb(0x3A4452), eng::RoundedBox({0.36f, 0.24f, 0.04f}, 0.015f, 2), At({0.0f, f.hipY + 0.42f, f.torso.z * 0.5f}));
  const std::array<unsigned, 3> lights{0xFF5A5A, 0xFFD84A, 0x5AE07A};
  // Each light gets a part name of its own, light0 to light2, unlike the repeated parts elsewhere
  // that share one name. Their centres are 0.025 in front of the torso, just beyond the panel's
  // face at 0.02.
  for (int i = 0; i < 3; ++i)
    body.Add(fmt::format("light{}", i), Rgb(lights[static_cast<std::size_t>(i)]), eng::Ball(0.035f, 10, 6),
             At({-0.1f + 0.1f * static_cast<float>(i), f.hipY + 0.42f, f.torso.z * 0.5f + 0.025f}));
  PartBuilder& head = b[GuestLimb::Head];
  head.Add("head", Rgb(0xC9D2DC), eng::RoundedBox({0.56f, 0.46f, 0.46f}, 0.08f, 3), At({0.0f, 0.27f, 0.0f}));
  // The face is layered in z: the head's front is at 0.23, the visor's at 0.25 and the eyes' at
  // 0.27. Moving one layer back by more than 0.02 hides it behind the one before.
  head.Add("visor", Rgb(0x26303C), eng::RoundedBox({0.44f, 0.16f, 0.04f}, 0.02f, 2), At({0.0f, 0.3f, 0.23f}));
  for (int side = -1; side <= 1; side += 2) {
    head.Add("eyes", Rgb(0x5AD8FF), eng::RoundedBox({0.09f, 0.07f, 0.03f}, 0.012f, 2), At({0.11f * static_cast<float>(side), 0.3f, 0.255f}));
    // The opposite quarter turns lay the cylinders along x, pointing outwards from the head's
    // sides at 0.28.
    head.Add("ears", Rgb(0x7A8898), Cylinder(0.07f, 0.06f, 16), At({0.28f * static_cast<float>(side), 0.27f, 0.0f}, {0.0f, 0.0f, -90.0f * static_cast<float>(side)}));
  }
  head.Add("antenna", Rgb(0x7A8898), Cylinder(0.02f, 0.2f, 10), At({0.0f, 0.49f, 0.0f}));
  head.Add("antennaTip", Rgb(0xFF5A5A), eng::Ball(0.055f, 12, 8), At({0.0f, 0.72f, 0.0f}));
  return f;
}

// Fur is made by giving skin, top and bottom one colour; shoes and hands share the pale paw
// colour.
Figure Cat(Builders& b) {
  Figure f;
  f.skin = Rgb(0xF0A048);
  f.top = Rgb(0xF0A048);
  f.bottom = Rgb(0xF0A048);
  f.shoes = Rgb(0xFFF2E0);  // white paws
  f.hipY = 0.72f;
  f.torso = {0.56f, 0.64f, 0.4f};
  f.torsoRound = 0.2f;
  f.shoulderX = 0.36f;
  f.armLength = 0.52f;
  f.hand = Rgb(0xFFF2E0);
  f.headRadius = 0.33f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // The apron's back is sunk into the torso and its face stands 0.015 in front, so the two
  // surfaces do not coincide and flicker.
  body.Add("apron", Rgb(0x3FAE6A), eng::RoundedBox({0.44f, 0.5f, 0.04f}, 0.02f, 2), At({0.0f, f.hipY + 0.26f, f.torso.z * 0.5f - 0.005f}));
  // A tail curling up behind.
  body.Add("tail", f.top,
           eng::Tube(eng::SmoothPath({{vec3(0.0f, f.hipY + 0.1f, -0.18f), 0.07f, 0.07f},
                                      {vec3(0.1f, f.hipY + 0.05f, -0.5f), 0.065f, 0.065f},
                                      {vec3(0.22f, f.hipY + 0.4f, -0.62f), 0.06f, 0.06f},
                                      {vec3(0.18f, f.hipY + 0.7f, -0.52f), 0.055f, 0.055f}},
                                     4),
                     {.sides = 12}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  head.Add("muzzle", Rgb(0xFFF2E0), eng::Ball(1.0f, 16, 10), At({0.0f, r * 0.75f, r * 0.82f}, {}, {0.17f, 0.11f, 0.1f}));
  head.Add("nose", Rgb(0xE86A8A), eng::Ball(1.0f, 10, 6), At({0.0f, r * 0.88f, r * 1.0f}, {}, {0.045f, 0.03f, 0.03f}));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    // The triangle's base is at y = 0, so the tilt turns the ear about its base. That base is at
    // 1.7r = 0.561, below the head's surface there (about 0.6), so no gap opens under it.
    head.Add("ears", f.skin, eng::Prism({{-0.12f, 0.0f}, {0.12f, 0.0f}, {0.0f, 0.24f}}, 0.07f),
             At({0.19f * s, r * 1.7f, 0.0f}, {0.0f, 0.0f, -18.0f * s}));
    head.Add("innerEars", Rgb(0xF4B8C4), eng::Prism({{-0.07f, 0.0f}, {0.07f, 0.0f}, {0.0f, 0.15f}}, 0.02f),
             At({0.19f * s, r * 1.72f, 0.04f}, {0.0f, 0.0f, -18.0f * s}));
    head.Add("stripes", Rgb(0xC8742A), eng::RoundedBox({0.05f, 0.14f, 0.05f}, 0.02f, 2), At({0.09f * s, r * 1.93f, r * 0.2f}, {-30.0f, 0.0f, 0.0f}));
  }
  return f;
}

// The widest of the builders in this file, with limbs thickened to match; hipX and shoulderX are
// raised too, so the thicker legs and arms keep clear of each other and the torso's middle.
Figure Bear(Builders& b) {
  Figure f;
  f.skin = Rgb(0x9A6236);
  f.top = Rgb(0x3E7CC8);  // overalls
  f.bottom = Rgb(0x9A6236);
  f.shoes = Rgb(0x7A4A26);
  f.hand = Rgb(0x9A6236);
  f.hipY = 0.78f;
  f.legRadius = 0.14f;
  f.hipX = 0.2f;
  f.torso = {0.8f, 0.8f, 0.56f};
  f.torsoRound = 0.28f;
  f.shoulderX = 0.48f;
  f.armLength = 0.55f;
  f.armRadius = 0.12f;
  f.headRadius = 0.36f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // The flattened ball reaches z = 0.56 * 0.36 + 0.12 = 0.32 against the torso's front at 0.28, so
  // only a shallow bulge shows.
  body.Add("belly", Rgb(0xD8A878), eng::Ball(1.0f, 18, 10), At({0.0f, f.hipY + 0.46f, f.torso.z * 0.36f}, {}, {0.26f, 0.22f, 0.12f}));
  body.Add("bowtie", Rgb(0xD8342C), eng::Prism({{0.01f, 0.0f}, {0.14f, -0.08f}, {0.14f, 0.08f}}, 0.05f), At({0.0f, f.hipY + f.torso.y - 0.04f, f.torso.z * 0.5f}));
  // The corners are listed in the opposite vertical order to the first half. Mirroring x alone
  // would reverse the outline's direction; this keeps both triangles anticlockwise.
  body.Add("bowtie", Rgb(0xD8342C), eng::Prism({{-0.01f, 0.0f}, {-0.14f, 0.08f}, {-0.14f, -0.08f}}, 0.05f), At({0.0f, f.hipY + f.torso.y - 0.04f, f.torso.z * 0.5f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  head.Add("snout", Rgb(0xD8A878), eng::Ball(1.0f, 16, 10), At({0.0f, r * 0.72f, r * 0.85f}, {}, {0.16f, 0.12f, 0.12f}));
  head.Add("nose", Rgb(0x2A1A12), eng::Ball(1.0f, 10, 6), At({0.0f, r * 0.84f, r * 1.12f}, {}, {0.06f, 0.04f, 0.04f}));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    head.Add("ears", f.skin, eng::Ball(0.12f, 14, 8), At({0.25f * s, r * 1.75f, -0.02f}, {}, {1.0f, 1.0f, 0.6f}));
    // The inner ear is flatter but set further forward: its front is at 0.045 + 0.028 = 0.073,
    // ahead of the outer ear's 0.052.
    head.Add("innerEars", Rgb(0xD8A878), eng::Ball(0.07f, 12, 6), At({0.25f * s, r * 1.75f, 0.045f}, {}, {1.0f, 1.0f, 0.4f}));
  }
  return f;
}

// Returns pointers to string literals, so the caller never frees them. Unlike BuildGuest, a kind
// out of range is not logged and does not fall back to kind 0.
const char* GuestName(int kind) {
  if (kind < 0 || kind >= kGuestKindCount) return "";
  return kKinds[static_cast<std::size_t>(kind)].name;
}

GuestModel BuildGuest(int kind) {
  if (kind < 0 || kind >= kGuestKindCount) {
    eng::Log::Error(fmt::format("BuildGuest: no guest kind {} (kinds are 0 to {}); building kind 0", kind, kGuestKindCount - 1));
    kind = 0;
  }
  Builders b;
  const Kind& k = kKinds[static_cast<std::size_t>(kind)];
  // This has to run before the pivots and bounds are read: it both fills the builders and decides
  // the proportions.
  const Figure f = k.build(b);
  GuestModel model;
  model.name = k.name;
  auto& L = model.limbs;
  // Body parts already carry heights from the floor, so a raised pivot here would lift the torso
  // twice.
  L[static_cast<std::size_t>(GuestLimb::Body)].pivot = vec3(0.0f);
  L[static_cast<std::size_t>(GuestLimb::Head)].pivot = {0.0f, f.neckY(), 0.0f};
  L[static_cast<std::size_t>(GuestLimb::LeftArm)].pivot = {-f.shoulderX, f.shoulderY(), 0.0f};
  L[static_cast<std::size_t>(GuestLimb::RightArm)].pivot = {f.shoulderX, f.shoulderY(), 0.0f};
  L[static_cast<std::size_t>(GuestLimb::LeftLeg)].pivot = {-f.hipX, f.hipY, 0.0f};
  L[static_cast<std::size_t>(GuestLimb::RightLeg)].pivot = {f.hipX, f.hipY, 0.0f};
  float top = 0.0f;
  for (int i = 0; i < kGuestLimbCount; ++i) {
    GuestLimbModel& limb = L[static_cast<std::size_t>(i)];
    PartBuilder& builder = b.limb[static_cast<std::size_t>(i)];
    const eng::Bounds bounds = builder.bounds();
    // Bounds are relative to the limb's pivot, so its height is added before comparing. Every limb
    // counts, so a hat, ear or antenna can set the result; starting from 0 keeps it from going
    // negative.
    top = std::max(top, limb.pivot.y + bounds.max().y);
    // Finish() comes after the bounds are read, because it hands the builder's parts over to the
    // model.
    limb.parts = builder.Finish();
  }
  model.height = top;
  return model;
}

}  // namespace content::cutfood_models
