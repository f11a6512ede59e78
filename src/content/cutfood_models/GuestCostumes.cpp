// Guests in costume: each has a silhouette of its own at a glance (a tall
// pointed hat, a bubble helmet, a wide brim, a crown, a mortarboard, horns, a
// cone, three snowballs) and colours no other guest wears.
#include <array>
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
namespace {

using models::PartBuilder;
using models::Rgb;
using glm::vec3;
using glm::vec4;

// A beard hanging from the chin of a round head of radius r, its top below the nose.
void Beard(PartBuilder& head, float r, vec4 colour, float length) {
  // The unit ball is scaled, so length is half the beard's height. The centre sits at 0.72r -
  // length, which keeps the top at 0.72r for any length, while the lower end falls to 0.72r - 2 *
  // length. With r = 0.32 and length = 0.26 the beard runs from 0.23 down to -0.29, well below y =
  // 0, the base of the head.
  head.Add("beard", colour, eng::Ball(1.0f, 18, 10), At({0.0f, r * 0.72f - length, r * 0.6f}, {}, {r * 0.75f, length, r * 0.45f}));
}

}  // namespace

Figure Wizard(Builders& b) {
  // Fill in the fields of f before BuildFigure, which takes the proportions and colours from it.
  // The parts added later read the same f, so a changed torso or head radius carries through to
  // them. Fields not set here keep the defaults of Figure.
  Figure f;
  f.top = Rgb(0x3A3AA8);
  f.bottom = Rgb(0x2A2A78);
  f.shoes = Rgb(0x2A2A78);
  f.hipY = 0.85f;
  f.torso = {0.58f, 0.74f, 0.4f};
  BuildFigure(b, f);
  Skirt(b, f, Rgb(0x3A3AA8), 0.05f, 0.42f);
  PartBuilder& body = b[GuestLimb::Body];
  // The stars stand at x = -0.16, 0 and 0.16, with i % 2 lifting the middle one from 0.35 to 0.57.
  // All are below the hip at 0.85, so they lie on the robe's skirt. Heights and depth are plain
  // numbers that don't follow f or the skirt, so check them when either changes.
  for (int i = 0; i < 3; ++i)
    body.Add("stars", Rgb(0xFFD84A), eng::Prism(eng::StarOutline(5, 0.06f, 0.025f), 0.02f),
             At({-0.16f + 0.16f * static_cast<float>(i), 0.35f + 0.22f * static_cast<float>(i % 2), 0.4f}, {-12.0f, 0.0f, 0.0f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Beard(head, r, Rgb(0xF4F4F4), 0.34f);
  // The tall pointed hat, its tip bent back.
  head.Add("hat", Rgb(0x4A3AC0), Cylinder(r * 1.5f, 0.04f, 32), At({0.0f, r * 1.55f, 0.0f}));
  // Each pair is a radius and a height, turned about the y axis. The first height, 1.55r, is that
  // of the brim, so cone and brim meet, and the last radius of 0 closes the hat in a point at
  // 3.7r.
  head.Add("hat", Rgb(0x4A3AC0), Turned({{r * 0.85f, r * 1.55f}, {r * 0.5f, r * 2.6f}, {r * 0.2f, r * 3.4f}, {0.0f, r * 3.7f}}));
  // At height 2.3r the cone is 0.6r wide: 0.75 of the 1.05 climb from 1.55r takes it from 0.85r
  // down by 0.25r. The star at z = 0.64r therefore lies just clear of the felt, and its tilt of
  // -16 degrees roughly follows the slope there.
  head.Add("hatStars", Rgb(0xFFD84A), eng::Prism(eng::StarOutline(5, 0.07f, 0.03f), 0.02f), At({0.0f, r * 2.3f, r * 0.64f}, {-16.0f, 0.0f, 0.0f}));
  return f;
}

Figure Pirate(Builders& b) {
  Figure f;
  f.top = Rgb(0xF4F4F4);
  f.bottom = Rgb(0x6A4424);
  f.shoes = Rgb(0x1E1E22);
  f.torso = {0.64f, 0.72f, 0.42f};
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // Each stripe is a whole box through the torso, 0.02 larger than it in width and depth. It
  // stands out 0.01 on every side, so the surfaces don't coincide and flicker. The centres are
  // 0.14, 0.34 and 0.54 above the hip.
  for (int i = 0; i < 3; ++i)
    body.Add("stripes", Rgb(0x1E2A6A), eng::RoundedBox({f.torso.x + 0.02f, 0.07f, f.torso.z + 0.02f}, 0.03f, 2),
             At({0.0f, f.hipY + 0.14f + 0.2f * static_cast<float>(i), 0.0f}));
  // The belt is 0.04 larger than the torso against 0.02 for the stripes, so it lies as the outer
  // layer.
  body.Add("belt", Rgb(0x2A1A12), eng::RoundedBox({f.torso.x + 0.04f, 0.08f, f.torso.z + 0.04f}, 0.03f, 2), At({0.0f, f.hipY + 0.04f, 0.0f}));
  // The belt's front is 0.02 ahead of the torso. The buckle is centred 0.03 ahead and is 0.03
  // deep, so its face stands 0.045 ahead and its back is sunk in the belt.
  body.Add("buckle", Rgb(0xE8C040), eng::RoundedBox({0.1f, 0.08f, 0.03f}, 0.01f, 1), At({0.0f, f.hipY + 0.04f, f.torso.z * 0.5f + 0.03f}));
  // The face colour is given to the head alone. f.skin keeps its default, so code that reads
  // f.skin later won't find this tone.
  RoundHead(b, f, Rgb(0xE0A878));
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Beard(head, r, Rgb(0x2A1A12), 0.22f);
  Smile(head, r, r, Rgb(0x5A1A12));
  // A black patch over the right eye with its strap, a red bandana with a knot behind.
  head.Add("patch", Rgb(0x111114), eng::Ball(1.0f, 12, 8), At(OnHead(r, {0.36f, 0.12f, 0.92f}), {}, {0.085f, 0.07f, 0.04f}));
  head.Add("patch", Rgb(0x111114), eng::Torus(r * 1.01f, 0.012f, 32, 4), At({0.0f, r * 1.15f, 0.0f}, {0.0f, 0.0f, -20.0f}));
  head.Add("bandana", Rgb(0xD02828), eng::Ball(r * 1.05f, 24, 12), At({0.0f, r * 1.25f, -0.01f}, {-8.0f, 0.0f, 0.0f}, {1.0f, 0.62f, 1.0f}));
  head.Add("bandana", Rgb(0xD02828), eng::Ball(0.08f, 12, 8), At({0.0f, r * 1.1f, -r * 1.05f}));
  head.Add("earring", Rgb(0xE8C040), eng::Torus(0.04f, 0.012f, 14, 4), At({r * 0.98f, r * 0.72f, 0.0f}, {0.0f, 90.0f, 0.0f}));
  return f;
}

Figure Astronaut(Builders& b) {
  Figure f;
  f.top = Rgb(0xF2F4F8);
  f.bottom = Rgb(0xF2F4F8);
  f.shoes = Rgb(0x5A6070);
  f.hand = Rgb(0xE86A2A);
  f.torso = {0.7f, 0.74f, 0.46f};
  f.legRadius = 0.13f;
  f.armRadius = 0.1f;
  // Shoulder, arm and torso widths belong together: the arm's inner side is at 0.44 - 0.1 = 0.34,
  // just inside the torso's half width of 0.35. Thicker arms need a larger shoulderX, or they sink
  // into the chest.
  f.shoulderX = 0.44f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // The pack is 0.22 deep and centred 0.09 behind the back, so its front face reaches 0.02 into
  // the torso and no gap shows.
  body.Add("pack", Rgb(0xC8CCD6), eng::RoundedBox({0.56f, 0.6f, 0.22f}, 0.06f, 2), At({0.0f, f.hipY + 0.4f, -f.torso.z * 0.5f - 0.09f}));
  body.Add("panel", Rgb(0x2A6ADA), eng::RoundedBox({0.26f, 0.18f, 0.04f}, 0.02f, 2), At({0.0f, f.hipY + 0.48f, f.torso.z * 0.5f}));
  body.Add("flag", Rgb(0xE23B3B), eng::RoundedBox({0.1f, 0.06f, 0.03f}, 0.01f, 1), At({-0.18f, f.hipY + 0.6f, f.torso.z * 0.5f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Smile(head, r, r);
  // The round helmet around the head: a white shell with a gold visor in front.
  head.Add("helmet", Rgb(0xF8F8FC), eng::Ball(r * 1.35f, 28, 16), At({0.0f, r, -r * 0.28f}, {}, {1.0f, 1.0f, 0.8f}));
  head.Add("visor", Rgb(0xE8B840), eng::Ball(r * 1.12f, 28, 16), At({0.0f, r * 1.05f, r * 0.1f}, {}, {0.95f, 0.75f, 0.7f}));
  head.Add("collar", Rgb(0xC8CCD6), eng::Torus(r * 0.95f, 0.06f, 28, 8), At({0.0f, 0.02f, 0.0f}));
  return f;
}

Figure Cowboy(Builders& b) {
  Figure f;
  f.top = Rgb(0xD86A3A);
  f.bottom = Rgb(0x2E4E8A);
  f.shoes = Rgb(0x6A3A1A);
  f.skin = Rgb(0xE8B088);
  f.torso = {0.64f, 0.74f, 0.4f};
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // A leather vest open over the shirt, a sheriff's star.
  for (int side = -1; side <= 1; side += 2)
    body.Add("vest", Rgb(0x8A5A2A), eng::RoundedBox({0.22f, 0.64f, 0.05f}, 0.02f, 2),
             At({0.2f * static_cast<float>(side), f.hipY + 0.36f, f.torso.z * 0.5f}));
  // The x of -0.2 is the centre of the left vest panel. That panel's front is 0.025 ahead of the
  // chest, so the star has to sit at 0.03 to show on the leather.
  body.Add("star", Rgb(0xF0C83A), eng::Prism(eng::StarOutline(5, 0.07f, 0.03f), 0.02f), At({-0.2f, f.hipY + 0.5f, f.torso.z * 0.5f + 0.03f}));
  body.Add("neckerchief", Rgb(0xE02A2A), eng::Prism({{-0.14f, 0.0f}, {0.14f, 0.0f}, {0.0f, -0.16f}}, 0.03f),
           At({0.0f, f.hipY + f.torso.y - 0.02f, f.torso.z * 0.5f + 0.02f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Smile(head, r, r);
  // Offset and tilt both change sign with side, which makes the halves mirror images with their
  // outer ends drooping. Without the sign on the tilt the whole moustache would slant one way.
  for (int side = -1; side <= 1; side += 2)
    head.Add("moustache", Rgb(0x6A3A1A), eng::Ball(1.0f, 12, 8),
             At({0.07f * static_cast<float>(side), r * 0.85f, r * 0.93f}, {0.0f, 0.0f, -15.0f * static_cast<float>(side)}, {0.09f, 0.03f, 0.04f}));
  // The wide brim turned up at the sides, the dented crown.
  head.Add("hat", Rgb(0xB07A3A), TurnedOval({{r * 1.9f, r * 1.5f}, {r * 1.75f, r * 1.45f}, {r * 1.2f, r * 1.5f}}, 1.0f, 0.85f));
  // The strips lie near the brim's edge, 1.78r against 1.9r. The tilt of -25 * side leans the top
  // of each one outwards.
  for (int side = -1; side <= 1; side += 2)
    head.Add("hat", Rgb(0xB07A3A), eng::RoundedBox({0.08f, 0.14f, r * 2.4f}, 0.03f, 2),
             At({r * 1.78f * static_cast<float>(side), r * 1.58f, 0.0f}, {0.0f, 0.0f, -25.0f * static_cast<float>(side)}));
  // The dent comes from the last two points: the profile climbs to 2.35r and then drops to 2.25r
  // nearer the axis.
  head.Add("hat", Rgb(0xB07A3A), Turned({{r * 0.8f, r * 1.5f}, {r * 0.78f, r * 2.2f}, {r * 0.5f, r * 2.35f}, {r * 0.2f, r * 2.25f}}));
  // The band must be a little wider than the foot of the crown, 0.81r against 0.8r, or it would
  // vanish inside it.
  head.Add("hatband", Rgb(0x3A2414), Cylinder(r * 0.81f, 0.07f, 28), At({0.0f, r * 1.55f, 0.0f}));
  return f;
}

Figure Princess(Builders& b) {
  Figure f;
  f.top = Rgb(0xF478B8);
  f.bottom = Rgb(0xF8E0EC);
  f.shoes = Rgb(0xC8286A);
  f.hipY = 0.82f;
  f.legRadius = 0.085f;
  f.torso = {0.5f, 0.62f, 0.34f};
  f.shoulderX = 0.34f;
  f.armLength = 0.54f;
  f.armRadius = 0.07f;
  BuildFigure(b, f);
  // A full ball gown to the floor, a white sash.
  Skirt(b, f, Rgb(0xF478B8), 0.03f, 0.55f);
  // These are plain numbers matched to the 0.55 given to Skirt. The ring reaches 0.53 + 0.04 =
  // 0.57, just past the gown, and its underside is at 0.06 - 0.04 = 0.02, just clear of the floor.
  // Change them together.
  b[GuestLimb::Body].Add("frill", Rgb(0xFFFFFF), eng::Torus(0.53f, 0.04f, 36, 6), At({0.0f, 0.06f, 0.0f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Smile(head, r, r);
  Cheeks(head, r, r);
  // Long golden hair down the back, a gold crown with red jewels.
  head.Add("hair", Rgb(0xF8D048), eng::Ball(r * 1.08f, 24, 14), At({0.0f, r * 1.08f, -r * 0.14f}, {}, {1.0f, 0.95f, 1.0f}));
  // This slab runs from 1.3r down to -0.9r, past the base of the head and over the back. It
  // belongs to the head limb, so it goes with the head and not with the body.
  head.Add("hair", Rgb(0xF8D048), eng::RoundedBox({r * 1.9f, r * 2.2f, r * 0.7f}, r * 0.3f, 3), At({0.0f, r * 0.2f, -r * 0.6f}));
  head.Add("crown", Rgb(0xF0C020), Cylinder(r * 0.62f, 0.1f, 24), At({0.0f, r * 1.95f, 0.0f}));
  // Five points at -70, -35, 0, 35 and 70 degrees cover the front of the crown; the back has none.
  for (int i = 0; i < 5; ++i) {
    // Zero degrees faces +z, which is why x takes the sine and z the cosine. The last point, at 70
    // degrees, lands at x = 0.56r and z = 0.21r.
    const float a = glm::radians(-70.0f + 35.0f * static_cast<float>(i));
    // The turn about y uses the same angle, so each triangle faces outwards. At takes degrees
    // while sin and cos take radians, hence the conversion back. The points start 0.09 up a band
    // 0.1 high, so they overlap it slightly.
    head.Add("crown", Rgb(0xF0C020), eng::Prism({{-0.06f, 0.0f}, {0.06f, 0.0f}, {0.0f, 0.14f}}, 0.03f),
             At({r * 0.6f * std::sin(a), r * 1.95f + 0.09f, r * 0.6f * std::cos(a)}, {0.0f, glm::degrees(a), 0.0f}));
  }
  // Half way up the band and slightly outside its radius of 0.62r, so that most of the front half
  // of the ball shows.
  head.Add("jewel", Rgb(0xE82A4A), eng::Ball(0.04f, 10, 6), At({0.0f, r * 1.95f + 0.05f, r * 0.64f}));
  return f;
}

Figure Builder(Builders& b) {
  Figure f;
  f.top = Rgb(0x4A6AA8);
  f.bottom = Rgb(0x3A4A6A);
  f.shoes = Rgb(0x7A4A1A);
  f.skin = Rgb(0xC88A5A);
  f.torso = {0.72f, 0.74f, 0.44f};
  f.shoulderX = 0.45f;
  f.armRadius = 0.095f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // The high-visibility vest with its silver bands, a tool belt.
  body.Add("vest", Rgb(0xFF8A1A), eng::RoundedBox({f.torso.x + 0.03f, 0.6f, f.torso.z + 0.03f}, 0.1f, 3), At({0.0f, f.hipY + 0.42f, 0.0f}));
  // The layers are kept apart by their excess over the torso: 0.03 for the vest, 0.05 for the
  // bands and 0.06 for the belt. Keep that order, or an outer layer disappears under an inner one.
  for (int i = 0; i < 2; ++i)
    body.Add("bands", Rgb(0xE8ECF0), eng::RoundedBox({f.torso.x + 0.05f, 0.05f, f.torso.z + 0.05f}, 0.02f, 2),
             At({0.0f, f.hipY + 0.26f + 0.2f * static_cast<float>(i), 0.0f}));
  body.Add("belt", Rgb(0x6A4A2A), eng::RoundedBox({f.torso.x + 0.06f, 0.09f, f.torso.z + 0.06f}, 0.03f, 2), At({0.0f, f.hipY + 0.05f, 0.0f}));
  body.Add("hammer", Rgb(0x5A5A62), eng::RoundedBox({0.16f, 0.06f, 0.06f}, 0.02f, 1), At({0.32f, f.hipY - 0.02f, 0.22f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Smile(head, r, r);
  // The yellow hard hat with its ridge and peak.
  head.Add("helmet", Rgb(0xFFD21A), eng::Ball(r * 1.08f, 24, 12), At({0.0f, r * 1.22f, 0.0f}, {}, {1.0f, 0.75f, 1.0f}));
  head.Add("helmet", Rgb(0xFFD21A), TurnedOval({{r * 1.3f, r * 1.2f}, {r * 1.3f, r * 1.27f}}, 1.0f, 1.1f));
  head.Add("ridge", Rgb(0xE8B800), eng::RoundedBox({0.06f, 0.06f, r * 2.0f}, 0.02f, 2), At({0.0f, r * 2.0f, 0.0f}));
  return f;
}

Figure Graduate(Builders& b) {
  Figure f;
  f.top = Rgb(0x1E1E2A);
  f.bottom = Rgb(0x1E1E2A);
  f.shoes = Rgb(0x5A2A1A);
  f.skin = Rgb(0x8A5A3A);
  f.torso = {0.6f, 0.74f, 0.4f};
  BuildFigure(b, f);
  Skirt(b, f, Rgb(0x1E1E2A), 0.3f, 0.38f);
  PartBuilder& body = b[GuestLimb::Body];
  // The heights are written into the profile itself, measured up from the floor, so the collar
  // needs no placement. It narrows from 0.3 to 0.22 as it rises past the top of the torso.
  body.Add("collar", Rgb(0x2A8AD8), Turned({{0.3f, f.hipY + f.torso.y - 0.12f}, {0.22f, f.hipY + f.torso.y + 0.02f}}));
  // The rolled diploma with its red ribbon, held before the chest.
  body.Add("diploma", Rgb(0xFFF8E8), Cylinder(0.05f, 0.34f, 14), At({-0.17f, f.hipY + 0.34f, f.torso.z * 0.5f + 0.06f}, {0.0f, 0.0f, 90.0f}));
  // A cylinder starts at its base, so the roll, turned by 90 degrees about z, runs from x = -0.17
  // to -0.51. The ribbon at -0.34 is its middle, and it takes the same turn to ring the roll.
  body.Add("ribbon", Rgb(0xD82A2A), eng::Torus(0.055f, 0.014f, 14, 4), At({-0.34f, f.hipY + 0.34f, f.torso.z * 0.5f + 0.06f}, {0.0f, 0.0f, 90.0f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Smile(head, r, r);
  head.Add("hair", Rgb(0x1A1010), eng::Ball(r * 1.03f, 24, 12), At({0.0f, r * 1.1f, -r * 0.1f}, {}, {1.0f, 0.8f, 1.0f}));
  // The mortarboard: a skullcap, a flat square turned to a diamond, a tassel.
  head.Add("cap", Rgb(0x1E1E2A), Cylinder(r * 0.86f, r * 0.5f, 28), At({0.0f, r * 1.45f, 0.0f}));
  // The height is the top of the skullcap, 1.45r + 0.5r = 1.95r. Turned by 45 degrees, the board
  // has a corner in front and measures about 3.7r from corner to corner.
  head.Add("cap", Rgb(0x1E1E2A), eng::RoundedBox({r * 2.6f, 0.05f, r * 2.6f}, 0.015f, 1), At({0.0f, r * 1.95f, 0.0f}, {0.0f, 45.0f, 0.0f}));
  head.Add("tassel", Rgb(0xF0C020), eng::Tube({{vec3(0.0f, r * 1.99f, 0.0f), 0.014f, 0.014f}, {vec3(r * 0.9f, r * 1.99f, r * 0.3f), 0.014f, 0.014f},
                                               {vec3(r * 0.95f, r * 1.5f, r * 0.32f), 0.03f, 0.03f}},
                                              {.sides = 8}));
  return f;
}

Figure Viking(Builders& b) {
  Figure f;
  f.top = Rgb(0x7A2A2A);
  f.bottom = Rgb(0x4A3A2A);
  f.shoes = Rgb(0x3A2A1A);
  // A broad, heavy build: short legs set wide apart, a torso 0.84 across and thick arms. shoulderX
  // less armRadius is 0.39, inside the torso's half width of 0.42, so the arms join without a gap.
  f.hipY = 0.82f;
  f.legRadius = 0.13f;
  f.hipX = 0.19f;
  f.torso = {0.84f, 0.76f, 0.52f};
  f.torsoRound = 0.22f;
  f.shoulderX = 0.5f;
  f.armRadius = 0.11f;
  f.headRadius = 0.32f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // A fur collar over the shoulders and a wide belt.
  body.Add("fur", Rgb(0xC8B898), eng::Torus(0.32f, 0.11f, 28, 10), At({0.0f, f.hipY + f.torso.y - 0.05f, 0.0f}, {}, {1.2f, 1.0f, 1.0f}));
  body.Add("belt", Rgb(0x3A2A1A), eng::RoundedBox({f.torso.x + 0.04f, 0.1f, f.torso.z + 0.04f}, 0.04f, 2), At({0.0f, f.hipY + 0.07f, 0.0f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  // A big orange beard in two braids, a round helmet with two horns.
  Beard(head, r, Rgb(0xE87A2A), 0.26f);
  Smile(head, r, r);
  // The braids stand on y = -0.36 and are 0.28 high, so their tops at -0.08 are buried in the
  // beard, which ends at about -0.29. Only the lowest 0.07 shows. The -0.36 is fixed and has to
  // follow a change of the beard's length.
  for (int side = -1; side <= 1; side += 2)
    head.Add("beard", Rgb(0xE87A2A), Cylinder(0.045f, 0.28f, 10), At({0.1f * static_cast<float>(side), -0.36f, r * 0.62f}));
  head.Add("helmet", Rgb(0x9AA0AA), eng::Ball(r * 1.06f, 24, 12), At({0.0f, r * 1.42f, 0.0f}, {}, {1.0f, 0.7f, 1.0f}));
  // The tube's thickness carries the rim to 0.32 + 0.035 = 0.355, past the helmet's 0.34 at this
  // height.
  head.Add("rim", Rgb(0xC8A040), eng::Torus(r * 1.0f, 0.035f, 28, 6), At({0.0f, r * 1.5f, 0.0f}));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    // Each horn starts at 0.9r, inside the helmet, so its open root is hidden. It then bends out
    // and up while the radius shrinks from 0.075 to 0.012. Multiplying only x by s mirrors it.
    head.Add("horns", Rgb(0xF4ECD8),
             eng::Tube(eng::SmoothPath({{vec3(r * 0.9f * s, r * 1.45f, 0.0f), 0.075f, 0.075f},
                                        {vec3(r * 1.45f * s, r * 1.75f, 0.0f), 0.05f, 0.05f},
                                        {vec3(r * 1.55f * s, r * 2.35f, 0.0f), 0.012f, 0.012f}},
                                       4),
                       {.sides = 10}));
  }
  return f;
}

Figure Clown(Builders& b) {
  Figure f;
  f.top = Rgb(0x2ABA5A);
  f.bottom = Rgb(0xF0D020);
  f.shoes = Rgb(0xE02A2A);
  f.hand = Rgb(0xFFFFFF);
  f.skin = Rgb(0xFFF0E8);
  f.torso = {0.7f, 0.72f, 0.46f};
  f.torsoRound = 0.26f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // Big polka dots, a ruff and huge buttons.
  const std::array<unsigned, 4> dots{0xE02A2A, 0x2A6ADA, 0xF0D020, 0xF47AC0};
  // i % 2 picks the column and the whole-number division i / 2 the row: dot 0 is at (-0.18, 0.2)
  // above the hip, dot 3 at (0.18, 0.48). The loop count must match the size of the array of
  // colours.
  for (int i = 0; i < 4; ++i)
    body.Add("dots", Rgb(dots[static_cast<std::size_t>(i)]), eng::Ball(0.065f, 12, 8),
             At({-0.18f + 0.36f * static_cast<float>(i % 2), f.hipY + 0.2f + 0.28f * static_cast<float>(i / 2), f.torso.z * 0.5f - 0.02f},
                {}, {1.0f, 1.0f, 0.5f}));
  body.Add("ruff", Rgb(0xFFFFFF), eng::Torus(0.26f, 0.08f, 16, 8), At({0.0f, f.hipY + f.torso.y, 0.0f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  Smile(head, r, r, Rgb(0xE02A2A));
  head.Add("nose", Rgb(0xFF2A2A), eng::Ball(0.09f, 14, 8), At(OnHead(r, {0.0f, -0.05f, 1.0f})));
  // Red tufts of hair and a striped party cone.
  Pair(head, "hair", Rgb(0xE84A2A), eng::Ball(0.14f, 14, 8), {r * 0.85f, r * 1.15f, -0.02f});
  head.Add("hat", Rgb(0x6A3AD8), Turned({{r * 0.62f, r * 1.7f}, {0.0f, r * 3.2f}}));
  // At 2.1r the cone has lost 0.4 of its 1.5 climb, leaving a radius of 0.62r * 0.73, about 0.45r.
  // The band uses that radius, so moving it up or down means working it out again.
  head.Add("hatBands", Rgb(0xF0D020), eng::Torus(r * 0.45f, 0.025f, 24, 4), At({0.0f, r * 2.1f, 0.0f}));
  head.Add("pompom", Rgb(0xF0D020), eng::Ball(0.07f, 12, 8), At({0.0f, r * 3.22f, 0.0f}));
  return f;
}

Figure Snowman(Builders& b) {
  Figure f;
  f.top = Rgb(0xF8FAFF);
  f.bottom = Rgb(0xF8FAFF);
  f.shoes = Rgb(0xE0E8F4);
  f.hand = Rgb(0x6A4A2A);
  f.skin = Rgb(0xF8FAFF);
  f.hipY = 0.45f;
  f.legRadius = 0.12f;
  f.torso = {0.4f, 0.8f, 0.36f};  // hidden in the snowballs
  f.torsoRound = 0.16f;
  f.neck = 0.15f;
  f.armRadius = 0.04f;
  f.armLength = 0.5f;
  f.roundHands = false;
  f.headRadius = 0.29f;
  BuildFigure(b, f);
  PartBuilder& body = b[GuestLimb::Body];
  // Three snowballs stacked (the head is the top one), coal buttons, a scarf.
  body.Add("snow", f.top, eng::Ball(0.46f, 24, 14), At({0.0f, 0.46f, 0.0f}));
  // The lower ball spans 0 to 0.92 and this one 0.7 to 1.42, an overlap of 0.22 that joins them.
  // Between them they hide the torso, which runs from 0.45 to 1.25. Their places don't depend on
  // hipY or torso, so changing either can bring the torso into view.
  body.Add("snow", f.top, eng::Ball(0.36f, 24, 14), At({0.0f, 1.06f, 0.0f}));
  for (int i = 0; i < 3; ++i)
    body.Add("coal", Rgb(0x22222A), eng::Ball(0.04f, 10, 6), At({0.0f, 0.85f + 0.14f * static_cast<float>(i), 0.35f - 0.02f * static_cast<float>(i % 2)}));
  body.Add("scarf", Rgb(0x2AA0D8), eng::Torus(0.24f, 0.07f, 24, 8), At({0.0f, 1.36f, 0.0f}));
  body.Add("scarf", Rgb(0x2AA0D8), eng::RoundedBox({0.12f, 0.34f, 0.05f}, 0.02f, 2), At({0.16f, 1.2f, 0.27f}, {0.0f, 0.0f, 10.0f}));
  RoundHead(b, f, f.skin);
  PartBuilder& head = b[GuestLimb::Head];
  const float r = f.headRadius;
  // The cone is made upright with its tip at 0.24; the turn of 90 degrees about x points it
  // forwards. Its base at 0.9r lies inside the head, so no gap shows around it.
  head.Add("carrot", Rgb(0xF08A1A), Turned({{0.045f, 0.0f}, {0.0f, 0.24f}}, 12), At({0.0f, r * 0.95f, r * 0.9f}, {90.0f, 0.0f, 0.0f}));
  for (int i = 0; i < 5; ++i) {
    const float a = glm::radians(-40.0f + 20.0f * static_cast<float>(i));
    // The cosine of twice the angle makes the smile: the middle piece has a height of -0.57 and
    // the outer ones, at 40 degrees, about -0.47, so the corners turn up. These are directions
    // handed to OnHead, which places the coal on the face.
    head.Add("coal", Rgb(0x22222A), eng::Ball(0.025f, 8, 6), At(OnHead(r, {std::sin(a) * 0.6f, -0.45f - 0.12f * std::cos(a * 2.0f), 0.85f})));
  }
  BrimmedHat(head, r, Rgb(0x22222A), Rgb(0xD82A2A), r * 1.2f, r * 1.05f);
  return f;
}

}  // namespace content::cutfood_models
