// Animal and creature guests: told apart by their heads (a beak, eyes on top,
// long ears, a snout, a pointed muzzle, black patches, round ears, antennae)
// and by their colours.
#include <cmath>

#include <glm/geometric.hpp>

#include "content/cutfood_models/ArtShapes.h"
#include "content/cutfood_models/GuestKinds.h"
#include "platform/geometry/Ball.h"
#include "platform/geometry/Prism.h"
#include "platform/geometry/RoundedBox.h"
#include "platform/geometry/Torus.h"
#include "platform/geometry/Tube.h"

namespace content::cutfood_models {

using models::PartBuilder;
using models::Rgb;
using glm::vec3;
using glm::vec4;

Figure Penguin(Builders& b) {
  Figure f;
  f.skin = Rgb(0x22262E);
  f.top = Rgb(0x22262E);
  f.bottom = Rgb(0xF0A020);
  f.shoes = Rgb(0xF0A020);
  // Very short legs under a long, round torso give the waddling shape. The other heights on the
  // body are added to hipY, so they move with it.
  f.hipY = 0.32f;
  f.legRadius = 0.07f;
  f.torso = {0.7f, 0.78f, 0.6f};
  f.torsoRound = 0.3f;
  f.shoulderX = 0.38f;
  f.armLength = 0.42f;
  f.armRadius = 0.07f;
  f.headRadius = 0.3f;
  // A negative neck lowers the head into the torso, so the two round shapes run into each other.
  f.neck = -0.05f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // The ball is centred inside the torso, at z = 0.132, and is 0.22 deep each way. Its front
  // reaches 0.352 against the torso's 0.3, so only a rounded patch comes through.
  body.Add("belly", Rgb(0xFAFAF4), eng::Ball(1.0f, 20, 12), At({0.0f, f.hipY + 0.36f, f.torso.z * 0.22f}, {}, {0.28f, 0.34f, 0.22f}));
  body.Add("bowtie", Rgb(0xE02A4A), eng::Prism({{0.01f, 0.0f}, {0.1f, -0.06f}, {0.1f, 0.06f}}, 0.04f), At({0.0f, f.hipY + f.torso.y - 0.06f, f.torso.z * 0.5f - 0.02f}));
  // The mirrored half of the bow. Changing the sign of x alone would reverse the direction of the
  // outline, so the last two points are swapped too and both halves run counterclockwise.
  body.Add("bowtie", Rgb(0xE02A4A), eng::Prism({{-0.01f, 0.0f}, {-0.1f, 0.06f}, {-0.1f, -0.06f}}, 0.04f), At({0.0f, f.hipY + f.torso.y - 0.06f, f.torso.z * 0.5f - 0.02f}));
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  // The face is made here and not by RoundHead, because the mask has to go over it. The functions
  // in this group that make their own face also add the eyes themselves.
  head.Add("face", f.skin, eng::Ball(r, 24, 14), At({0.0f, r, 0.0f}));
  // Centred 0.55r out and 0.5r deep, the mask comes to about 1.05r, just ahead of the face. The
  // eyes and beak then lie over it.
  head.Add("mask", Rgb(0xFAFAF4), eng::Ball(1.0f, 18, 10), At(OnHead(r, {0.0f, 0.05f, 1.0f}, 0.55f), {}, {r * 0.8f, r * 0.62f, r * 0.5f}));
  Eyes(head, r, r, 0.3f, 0.05f);
  // The scale acts before the turn about x: 1.3 widens the beak, and 0.7 on z becomes its height
  // once the cone points forwards. The base at 0.92 of the radius stays buried.
  head.Add("beak", Rgb(0xF0A020), Turned({{0.07f, 0.0f}, {0.0f, 0.16f}}, 12), At(OnHead(r, {0.0f, -0.15f, 1.0f}, 0.92f), {90.0f, 0.0f, 0.0f}, {1.3f, 1.0f, 0.7f}));
  return f;
}

Figure Frog(Builders& b) {
  Figure f;
  f.skin = Rgb(0x5AC04A);
  f.top = Rgb(0x5AC04A);
  f.bottom = Rgb(0x5AC04A);
  f.shoes = Rgb(0x4AA83A);
  f.hipY = 0.5f;
  f.legRadius = 0.1f;
  f.hipX = 0.2f;
  f.torso = {0.66f, 0.56f, 0.5f};
  f.torsoRound = 0.24f;
  f.shoulderX = 0.38f;
  f.armLength = 0.46f;
  f.armRadius = 0.075f;
  f.headRadius = 0.34f;
  f.neck = -0.02f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  body.Add("belly", Rgb(0xE8F4A0), eng::Ball(1.0f, 18, 10), At({0.0f, f.hipY + 0.26f, f.torso.z * 0.3f}, {}, {0.26f, 0.22f, 0.14f}));
  // The vest is a band round the upper torso, 0.03 larger than it in width and depth so that it
  // covers the body colour on all sides.
  body.Add("vest", Rgb(0x8A3AB8), eng::RoundedBox({f.torso.x + 0.03f, 0.18f, f.torso.z + 0.03f}, 0.07f, 2), At({0.0f, f.hipY + f.torso.y - 0.12f, 0.0f}));
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  // A wide flat head with the eyes bulging on top and a long smile.
  head.Add("face", f.skin, eng::Ball(r, 24, 14), At({0.0f, r * 0.8f, 0.0f}, {}, {1.2f, 0.75f, 1.0f}));
  // Three balls for each eye, each smaller and further forward. Their fronts are at z = 0.21, 0.26
  // and 0.295, so the white comes out of the bulge and the pupil out of the white. A larger ball
  // or a smaller z can swallow the next one.
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    head.Add("eyeBalls", f.skin, eng::Ball(0.13f, 16, 10), At({0.2f * s, r * 1.3f, 0.08f}));
    head.Add("eyeWhites", Rgb(0xFFFFFF), eng::Ball(0.09f, 14, 8), At({0.2f * s, r * 1.34f, 0.17f}));
    head.Add("eyes", Rgb(0x1A1A1A), eng::Ball(0.045f, 10, 6), At({0.2f * s, r * 1.35f, 0.25f}));
  }
  head.Add("mouth", Rgb(0x2A5A22), eng::Torus(r * 0.7f, 0.018f, 28, 4), At({0.0f, r * 0.62f, 0.05f}, {0.0f, 0.0f, 0.0f}, {1.15f, 1.0f, 1.0f}));
  // A little gold crown: the frog prince.
  head.Add("crown", Rgb(0xF0C020), Cylinder(0.12f, 0.06f, 16), At({0.0f, r * 1.38f, -0.08f}));
  // The points are at 45, 135, 225 and 315 degrees, all the way round the band.
  for (int i = 0; i < 4; ++i) {
    const float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
    // The crown sits 0.08 behind the head's axis, so the circle of points needs the same -0.08 in
    // z as the band; move both together. At 45 degrees a point lands at x = 0.078 and z = -0.002.
    head.Add("crown", Rgb(0xF0C020), eng::Prism({{-0.04f, 0.0f}, {0.04f, 0.0f}, {0.0f, 0.09f}}, 0.02f),
             At({0.11f * std::sin(a), r * 1.38f + 0.05f, -0.08f + 0.11f * std::cos(a)}, {0.0f, glm::degrees(a), 0.0f}));
  }
  return f;
}

Figure Rabbit(Builders& b) {
  Figure f;
  f.skin = Rgb(0xF4F0F0);
  f.top = Rgb(0x4AA8E0);  // dungarees
  f.bottom = Rgb(0xF4F0F0);
  f.shoes = Rgb(0xF4F0F0);
  f.hand = Rgb(0xF4F0F0);
  f.hipY = 0.62f;
  f.legRadius = 0.1f;
  f.torso = {0.54f, 0.58f, 0.4f};
  f.torsoRound = 0.2f;
  f.shoulderX = 0.34f;
  f.armLength = 0.48f;
  f.armRadius = 0.075f;
  f.headRadius = 0.3f;
  BuildFigure(b, f);
  b[GuestLimb::Body].Add("tail", Rgb(0xFFFFFF), eng::Ball(0.1f, 14, 8), At({0.0f, f.hipY + 0.06f, -f.torso.z * 0.55f}));
  // A turn of 150 degrees about z points the tip down and inwards: it starts at x = 0.1, 0.36
  // above the hip, and ends at about x = 0, 0.19 above it.
  b[GuestLimb::Body].Add("carrot", Rgb(0xF08A1A), Turned({{0.04f, 0.0f}, {0.0f, 0.2f}}, 10), At({0.1f, f.hipY + 0.36f, f.torso.z * 0.5f + 0.03f}, {0.0f, 0.0f, 150.0f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Cheeks(head, r, r);
  head.Add("nose", Rgb(0xF07090), eng::Ball(0.04f, 10, 6), At(OnHead(r, {0.0f, -0.12f, 1.0f})));
  head.Add("teeth", Rgb(0xFFFFFF), eng::RoundedBox({0.07f, 0.06f, 0.02f}, 0.01f, 1), At(OnHead(r, {0.0f, -0.38f, 0.92f}, 0.98f)));
  // Two long upright ears, pink inside, one bent.
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    // The left ear leans out by 8 degrees and the right one by 30. Because the two differ, the
    // ears are placed in a loop and not mirrored by Pair. The outer and inner ear share this turn,
    // so the pink stays lined up.
    const vec3 turn{0.0f, 0.0f, side < 0 ? 8.0f : -30.0f};
    // The centre is at 1.8r + 0.22 = 0.76 and the ear is 0.3 long each way, so its lower end falls
    // well inside the head, whose top is at 0.6. The turn is about the ear's centre, so a stronger
    // bend also shifts the root.
    head.Add("ears", f.skin, eng::Ball(1.0f, 16, 10), At({0.13f * s, r * 1.8f + 0.22f, -0.03f}, turn, {0.085f, 0.3f, 0.05f}));
    // The pink ball's front is at z = 0.035 against 0.02 for the ear, and its back is within it,
    // so the lining shows from the front only.
    head.Add("innerEars", Rgb(0xF4A8C0), eng::Ball(1.0f, 12, 8), At({0.13f * s, r * 1.8f + 0.22f, 0.015f}, turn, {0.05f, 0.24f, 0.02f}));
  }
  return f;
}

Figure Pig(Builders& b) {
  Figure f;
  f.skin = Rgb(0xF8A8B8);
  f.top = Rgb(0x6AC8A8);
  f.bottom = Rgb(0xF8A8B8);
  f.shoes = Rgb(0x6A3A3A);
  f.hand = Rgb(0xF8A8B8);
  f.hipY = 0.62f;
  f.legRadius = 0.12f;
  f.hipX = 0.18f;
  f.torso = {0.76f, 0.66f, 0.56f};
  f.torsoRound = 0.28f;
  // The arm's inner side is at 0.44 - 0.1 = 0.34, inside the torso's half width of 0.38, which
  // lets the arms grow out of the rounded sides.
  f.shoulderX = 0.44f;
  f.armLength = 0.48f;
  f.armRadius = 0.1f;
  f.headRadius = 0.34f;
  BuildFigure(b, f);
  b[GuestLimb::Body].Add("tail", Rgb(0xF8A8B8), eng::Torus(0.06f, 0.02f, 14, 6), At({0.0f, f.hipY + 0.1f, -f.torso.z * 0.55f}, {0.0f, 90.0f, 0.0f}));
  // Flattened to 0.02 deep and centred just inside the front face, the dot stands out by less than
  // 0.01 and reads as a printed spot.
  b[GuestLimb::Body].Add("dots", Rgb(0xFFFFFF), eng::Ball(0.05f, 10, 6), At({-0.15f, f.hipY + 0.4f, f.torso.z * 0.48f}, {}, {1.0f, 1.0f, 0.4f}));
  b[GuestLimb::Body].Add("dots", Rgb(0xFFFFFF), eng::Ball(0.05f, 10, 6), At({0.16f, f.hipY + 0.22f, f.torso.z * 0.48f}, {}, {1.0f, 1.0f, 0.4f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Cheeks(head, r, r, Rgb(0xF47A94));
  // The disc is turned to face forwards, and the scale of 0.75 on z, applied first, makes it lower
  // than it is wide. It starts inside the head at 0.88 of the radius.
  head.Add("snout", Rgb(0xF48AA0), Cylinder(0.12f, 0.1f, 20), At(OnHead(r, {0.0f, -0.12f, 1.0f}, 0.88f), {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.75f}));
  // The snout is 0.1 long, about 0.3 of the radius 0.34, so its flat end is near 0.88 + 0.3 =
  // 1.18. The nostrils use that factor to sit on the end; a longer snout needs a larger one.
  Pair(head, "nostrils", Rgb(0xA84A5A), eng::Ball(0.025f, 8, 6), OnHead(r, {0.12f, -0.1f, 1.0f}, 1.18f));
  // Floppy triangular ears.
  Pair(head, "ears", f.skin, eng::Prism({{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.0f, 0.2f}}, 0.04f), {r * 0.6f, r * 1.72f, 0.05f}, {30.0f, 0.0f, -30.0f});
  return f;
}

Figure Fox(Builders& b) {
  Figure f;
  f.skin = Rgb(0xE8742A);
  f.top = Rgb(0x2A7A4A);  // a green jumper
  f.bottom = Rgb(0x3A3028);
  f.shoes = Rgb(0x2A2220);
  f.hand = Rgb(0x2A2220);
  f.hipY = 0.8f;
  f.legRadius = 0.09f;
  f.torso = {0.52f, 0.7f, 0.36f};
  f.shoulderX = 0.35f;
  f.armRadius = 0.075f;
  f.headRadius = 0.28f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // The ring is centred on the top of the torso, so it covers the joint with the head.
  body.Add("scarf", Rgb(0xF0D040), eng::Torus(0.18f, 0.07f, 24, 8), At({0.0f, f.hipY + f.torso.y, 0.0f}));
  // A big bushy tail with a white tip.
  body.Add("tail", f.skin, eng::Ball(1.0f, 18, 10), At({0.18f, f.hipY + 0.18f, -0.38f}, {30.0f, 0.0f, -35.0f}, {0.15f, 0.36f, 0.15f}));
  body.Add("tailTip", Rgb(0xFFF8F0), eng::Ball(0.1f, 14, 8), At({0.36f, f.hipY + 0.45f, -0.5f}));
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  head.Add("face", f.skin, eng::Ball(r, 24, 14), At({0.0f, r, 0.0f}));
  Eyes(head, r, r, 0.38f, 0.05f);
  // A pointed muzzle with white cheeks and a black nose; tall pointed ears.
  head.Add("muzzle", Rgb(0xFFF8F0), Turned({{0.15f, 0.0f}, {0.08f, 0.16f}, {0.0f, 0.24f}}, 16), At(OnHead(r, {0.0f, -0.35f, 1.0f}, 0.55f), {80.0f, 0.0f, 0.0f}));
  head.Add("nose", Rgb(0x1A1A1A), eng::Ball(0.04f, 10, 6), At(OnHead(r, {0.0f, -0.28f, 1.0f}, 1.4f)));
  Pair(head, "ears", f.skin, eng::Prism({{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.0f, 0.3f}}, 0.05f), {r * 0.6f, r * 1.6f, 0.0f}, {0.0f, 0.0f, -15.0f});
  // The dark tip has to lie along the leaning ear. The offset (0.045, 0.17) is 0.176 long at about
  // 15 degrees, the ear's own tilt, and 0.176 + 0.12 ends just short of the ear's 0.3. It is 0.06
  // thick against 0.05, so it covers the orange. Work the offset out again if the ear's tilt or
  // length changes.
  Pair(head, "earTips", Rgb(0x2A2220), eng::Prism({{-0.045f, 0.0f}, {0.045f, 0.0f}, {0.0f, 0.12f}}, 0.06f), {r * 0.6f + 0.045f, r * 1.6f + 0.17f, 0.0f}, {0.0f, 0.0f, -15.0f});
  return f;
}

Figure Panda(Builders& b) {
  Figure f;
  f.skin = Rgb(0xF8F8F4);
  f.top = Rgb(0xF8F8F4);
  f.bottom = Rgb(0x1E1E22);
  f.shoes = Rgb(0x1E1E22);
  f.hipY = 0.62f;
  f.legRadius = 0.15f;
  f.hipX = 0.2f;
  f.torso = {0.82f, 0.74f, 0.62f};
  f.torsoRound = 0.32f;
  f.shoulderX = 0.46f;
  f.armLength = 0.5f;
  f.armRadius = 0.13f;
  f.headRadius = 0.38f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // Black shoulders and arms, a bamboo sprig held at the chest.
  body.Add("shoulders", Rgb(0x1E1E22), eng::Torus(0.3f, 0.13f, 24, 10), At({0.0f, f.hipY + f.torso.y - 0.1f, 0.0f}, {}, {1.2f, 0.8f, 1.0f}));
  // The stem starts 0.1 above the hip and leans 20 degrees towards the left, so it crosses the
  // chest and ends about 0.66 up, below the top of the torso.
  body.Add("bamboo", Rgb(0x7AC04A), Cylinder(0.035f, 0.6f, 10), At({0.12f, f.hipY + 0.1f, f.torso.z * 0.5f + 0.04f}, {0.0f, 0.0f, 20.0f}));
  for (int side = -1; side <= 1; side += 2) {
    // The sleeve is added to the arm limbs and not to the body, so it moves with the arm. Its
    // coordinates start at the shoulder: it runs from the origin to (0.06 * side, -0.5), slightly
    // thicker at the top.
    b[side < 0 ? GuestLimb::LeftArm : GuestLimb::RightArm].Add("blackArms", Rgb(0x1E1E22),
        eng::Tube({{vec3(0.0f), f.armRadius * 1.05f, f.armRadius * 1.05f}, {vec3(0.06f * static_cast<float>(side), -f.armLength, 0.0f), f.armRadius, f.armRadius}}, {.sides = 14}));
  }
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  head.Add("face", f.skin, eng::Ball(r, 24, 14), At({0.0f, r, 0.0f}, {}, {1.08f, 0.95f, 1.0f}));
  // The black eye patches with the eyes in them, round black ears, a small nose.
  Pair(head, "patches", Rgb(0x1E1E22), eng::Ball(1.0f, 14, 8), OnHead(r, {0.38f, 0.05f, 0.92f}, 0.92f), {0.0f, 0.0f, -30.0f},
       {0.1f, 0.13f, 0.07f});
  // White eyes, since dark ones would be lost on the black patches. They use the patches' sideways
  // value of 0.38, so the two must change together.
  Eyes(head, r, r, 0.38f, 0.045f, Rgb(0xFFFFFF));
  head.Add("nose", Rgb(0x1E1E22), eng::Ball(1.0f, 10, 6), At(OnHead(r, {0.0f, -0.22f, 1.0f}), {}, {0.06f, 0.04f, 0.04f}));
  Pair(head, "ears", Rgb(0x1E1E22), eng::Ball(0.13f, 14, 8), {r * 0.72f, r * 1.68f, -0.02f});
  return f;
}

Figure Mouse(Builders& b) {
  Figure f;
  f.skin = Rgb(0xA8A8B4);
  f.top = Rgb(0xE83A3A);  // red shorts' braces
  f.bottom = Rgb(0xA8A8B4);
  f.shoes = Rgb(0xF0C830);
  f.hand = Rgb(0xFFFFFF);
  f.hipY = 0.48f;
  f.legRadius = 0.07f;
  f.hipX = 0.11f;
  f.torso = {0.44f, 0.46f, 0.32f};
  f.torsoRound = 0.16f;
  f.shoulderX = 0.28f;
  f.armLength = 0.4f;
  f.armRadius = 0.055f;
  f.headRadius = 0.28f;
  BuildFigure(b, f);
  // The tail leaves the back at z = -0.16, which is half the torso's depth, dips to a height of
  // 0.28 and rises again to 0.53, thinning from 0.025 to 0.012. Change the starting z with
  // torso.z, or the tail comes away from the body.
  b[GuestLimb::Body].Add("tail", Rgb(0xF4B8C4),
                         eng::Tube(eng::SmoothPath({{vec3(0.0f, f.hipY + 0.05f, -0.16f), 0.025f, 0.025f},
                                                    {vec3(0.15f, f.hipY - 0.2f, -0.4f), 0.02f, 0.02f},
                                                    {vec3(0.3f, f.hipY + 0.05f, -0.55f), 0.012f, 0.012f}},
                                                   4),
                                   {.sides = 8}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  head.Add("nose", Rgb(0xF07090), eng::Ball(0.045f, 10, 6), At(OnHead(r, {0.0f, -0.1f, 1.0f}, 1.02f)));
  // Two whiskers on each side, crossing at their centres. The tilt is multiplied by w and by side,
  // so w = 1 raises the outer end on both sides, and the added 0.06 * side moves them outwards
  // from the cheek.
  for (int side = -1; side <= 1; side += 2)
    for (int w = -1; w <= 1; w += 2)
      head.Add("whiskers", Rgb(0x4A4A52), eng::RoundedBox({0.2f, 0.01f, 0.01f}, 0.004f, 1),
               At(OnHead(r, {0.3f * static_cast<float>(side), -0.15f, 1.0f}) + vec3(0.06f * static_cast<float>(side), 0.0f, 0.0f),
                  {0.0f, 0.0f, 10.0f * static_cast<float>(w * side)}));
  // Two very big round ears, pink inside.
  Pair(head, "ears", f.skin, eng::Ball(1.0f, 18, 10), {r * 0.95f, r * 1.8f, -0.02f}, {}, {0.18f, 0.18f, 0.05f});
  // The pink disc lies 0.04 further forward than the ear. Its front is at z = 0.05 against 0.03,
  // while its back stays inside the ear, so the pink isn't seen from behind.
  Pair(head, "innerEars", Rgb(0xF4B8C4), eng::Ball(1.0f, 14, 8), {r * 0.95f, r * 1.8f, 0.02f}, {}, {0.12f, 0.12f, 0.03f});
  return f;
}

Figure Alien(Builders& b) {
  Figure f;
  f.skin = Rgb(0x9AE86A);
  f.top = Rgb(0xB8C0D0);  // a silver suit
  f.bottom = Rgb(0xB8C0D0);
  f.shoes = Rgb(0x6A3AB8);
  f.hand = Rgb(0x9AE86A);
  f.hipY = 0.72f;
  f.legRadius = 0.075f;
  f.hipX = 0.12f;
  f.torso = {0.46f, 0.6f, 0.32f};
  f.torsoRound = 0.14f;
  f.shoulderX = 0.3f;
  f.armLength = 0.6f;
  f.armRadius = 0.06f;
  // The head is 0.84 across, nearly twice the width of the torso.
  f.headRadius = 0.42f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  body.Add("belt", Rgb(0x6A3AB8), eng::RoundedBox({f.torso.x + 0.03f, 0.08f, f.torso.z + 0.03f}, 0.03f, 2), At({0.0f, f.hipY + 0.06f, 0.0f}));
  body.Add("badge", Rgb(0xF0D020), eng::Ball(0.06f, 12, 8), At({0.0f, f.hipY + 0.4f, f.torso.z * 0.5f}, {}, {1.0f, 1.0f, 0.4f}));
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  // A big head, wide at the top, three black eyes and two antennae.
  head.Add("face", f.skin, eng::Ball(r, 24, 14), At({0.0f, r, 0.0f}, {}, {1.0f, 0.9f, 0.85f}));
  for (int i = -1; i <= 1; ++i) {
    // The middle eye is raised by 0.22, from 0.12 to 0.34, so the three form a triangle. The
    // factor of 0.85 matches the face, which is flattened to 0.85 in depth; at the full radius the
    // eyes would stand off it.
    const vec3 at = OnHead(r, {0.32f * static_cast<float>(i), 0.12f + (i == 0 ? 0.22f : 0.0f), 0.92f}, 0.85f);
    head.Add("eyes", Rgb(0x1A1A22), eng::Ball(1.0f, 14, 8), At(at, {}, {0.07f, 0.09f, 0.05f}));
    // The offset is the same for all three eyes and isn't mirrored, so the glints look like
    // reflections of one light.
    head.Add("shine", Rgb(0xFFFFFF), eng::Ball(0.018f, 8, 6), At(at + vec3(0.02f, 0.03f, 0.04f)));
  }
  // The size is cut to 0.85r to match the flattened face, where the full round heads pass r.
  Smile(head, r * 0.85f, r);
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    // Each feeler starts at 1.7r, below the surface of the head at that point, about 1.85r, so its
    // root is hidden. The ball on the end uses the same end point, 0.3 * s and 2.3r, and both have
    // to move together.
    head.Add("antennae", Rgb(0x7AC84A), eng::Tube({{vec3(0.14f * s, r * 1.7f, 0.0f), 0.02f, 0.02f}, {vec3(0.3f * s, r * 2.3f, 0.0f), 0.016f, 0.016f}}, {.sides = 8}));
    head.Add("antennaTips", Rgb(0xF04AB8), eng::Ball(0.06f, 12, 8), At({0.3f * s, r * 2.3f, 0.0f}));
  }
  return f;
}

}  // namespace content::cutfood_models
