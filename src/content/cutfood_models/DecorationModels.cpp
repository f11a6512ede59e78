/*
 * Builds room decorations out of simple solids, such as turned profiles, tubes, balls and rounded
 * boxes. BuildDecoration picks a function by kind, that function adds named, coloured meshes to a
 * PartBuilder, and Finish gives the result. Heights start from y = 0. The bunting, clock and
 * painting are wall pieces facing +z, while the others are turned about the y axis to stand on a
 * surface.
 */
#include "content/cutfood_models/DecorationModels.h"

#include <array>
#include <vector>
#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "content/cutfood_models/ArtShapes.h"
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
using glm::vec2;
using glm::vec3;

// Indexed by kind, so the order must match the cases in BuildDecoration: 0 is the vase, 9 the
// cactus.
constexpr std::array<const char*, kDecorationKindCount> kNames{"FlowerVase", "Lamp",     "Clock",     "Plant",     "Teapot",
                                                               "Bunting",    "Painting", "FruitBowl", "CakeStand", "Cactus"};

eng::MeshData Stem(const vec3& from, const vec3& to, float radius) {
  return eng::Tube({{from, radius, radius}, {to, radius, radius}}, {.sides = 8});
}

// A leaf: a flat pointed oval, its base at the origin, pointing along +x.
eng::MeshData Leaf(float length, float width) {
  std::vector<vec2> outline;
  for (int i = 0; i < 12; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 12.0f;
    // Step 0 is the tip at (length, 0) and step 6 the base at (0, 0). The last factor falls from 1
    // at the tip to 0.2 at the base, which slims the lower half: at 60 degrees the half-width is
    // about 0.35 of width, at 120 degrees about 0.17.
    outline.push_back({length * 0.5f * (1.0f + std::cos(a)), width * 0.5f * std::sin(a) * (0.6f + 0.4f * std::cos(a))});
  }
  return eng::Prism(outline, 0.02f);
}

void FlowerVase(PartBuilder& out) {
  out.Add("vase", Rgb(0x3A8AD0), Turned({{0.16f, 0.0f}, {0.24f, 0.12f}, {0.26f, 0.3f}, {0.16f, 0.5f}, {0.11f, 0.6f}, {0.15f, 0.68f}}));
  // 0.255 follows the vase wall: between (0.24, 0.12) and (0.26, 0.3) its radius at y = 0.25 is
  // about 0.254, so the ring sits half sunk in it.
  out.Add("stripe", Rgb(0xF4E4A0), eng::Torus(0.255f, 0.02f, 32, 6), At({0.0f, 0.25f, 0.0f}));
  const std::array<unsigned, 5> petals{0xF0506A, 0xFFC83A, 0xF07AC0, 0xFF8A3A, 0xE84848};
  for (int i = 0; i < 5; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 5.0f;
    // Heads stand in a ring, at height 0.95 for even i and 1.03 for odd. Stems start on the axis
    // at y = 0.5 to pass through the neck: one rising to 0.95 is about 0.05 off the axis at y =
    // 0.6, where the vase's radius is 0.11.
    const vec3 head(0.22f * std::cos(a), 0.95f + 0.08f * static_cast<float>(i % 2), 0.22f * std::sin(a));
    out.Add("stems", Rgb(0x4A9A3A), Stem({0.0f, 0.5f, 0.0f}, head, 0.014f));
    const auto colour = Rgb(petals[static_cast<std::size_t>(i)]);
    for (int k = 0; k < 5; ++k) {
      const float b = glm::two_pi<float>() * static_cast<float>(k) / 5.0f;
      out.Add(fmt::format("petals{}", i), colour, eng::Ball(0.05f, 10, 6),
              At(head + vec3(0.055f * std::cos(b), 0.02f, 0.055f * std::sin(b)), {}, {1.0f, 0.5f, 1.0f}));
    }
    out.Add("centres", Rgb(0xFFE870), eng::Ball(0.035f, 10, 6), At(head + vec3(0.0f, 0.04f, 0.0f)));
  }
}

void Lamp(PartBuilder& out) {
  out.Add("base", Rgb(0x4A4A58), Turned({{0.24f, 0.0f}, {0.24f, 0.05f}, {0.1f, 0.09f}}));
  // The pole runs from y = 0.08 to 0.78, so its foot is inside the base, which ends at 0.09, and
  // its top is inside the shade, which starts at 0.62.
  out.Add("pole", Rgb(0xC8A040), Cylinder(0.03f, 0.7f, 12), At({0.0f, 0.08f, 0.0f}));
  out.Add("shade", Rgb(0xFFE4A8), Turned({{0.34f, 0.62f}, {0.2f, 1.0f}, {0.18f, 1.01f}}));
  out.Add("trim", Rgb(0xE07A3A), eng::Torus(0.34f, 0.02f, 32, 6), At({0.0f, 0.63f, 0.0f}));
}

void Clock(PartBuilder& out) {
  // Hung on the wall: the face looks along +z, its back on z = 0.
  const float r = 0.4f;
  // Cylinder stands along y; a turn of 90 about x lays it along +z. The case then fills z from 0
  // to 0.1 and the face, 0.12 long, shows 0.02 in front of it. Raising the centre by r puts the
  // lowest point on y = 0.
  const glm::vec3 faceUp{90.0f, 0.0f, 0.0f};
  out.Add("case", Rgb(0xC0463A), Cylinder(r, 0.1f, 40), At({0.0f, r, 0.0f}, faceUp));
  out.Add("face", Rgb(0xFBF7EA), Cylinder(r * 0.86f, 0.12f, 40), At({0.0f, r, 0.0f}, faceUp));
  for (int i = 0; i < 12; ++i) {
    // Angles run from 12 o'clock towards +x, hence sin for x and cos for y. The turn of -a about z
    // keeps a mark's length along the radius. Marks 0, 3, 6 and 9 are the longer ones.
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 12.0f;
    const float len = i % 3 == 0 ? 0.07f : 0.04f;
    out.Add("marks", Rgb(0x2A2A30), eng::RoundedBox({0.025f, len, 0.02f}, 0.008f, 1),
            At({r * 0.72f * std::sin(a), r + r * 0.72f * std::cos(a), 0.125f}, {0.0f, 0.0f, -glm::degrees(a)}));
  }
  // Ten past ten.
  out.Add("hands", Rgb(0x2A2A30), eng::RoundedBox({0.03f, 0.2f, 0.02f}, 0.01f, 1), At({0.0f, r, 0.135f}, {0.0f, 0.0f, 60.0f}) * At({0.0f, 0.09f, 0.0f}));
  // The right-hand At acts first and slides the hand along its own length, so 0.3 centred at 0.13
  // runs from -0.02 to 0.28 and leaves a short tail past the pin. The left one then turns it by
  // -60, the angle of mark 2. This longer hand is 0.015 in front of the other, which points at
  // mark 10.
  out.Add("hands", Rgb(0x2A2A30), eng::RoundedBox({0.025f, 0.3f, 0.02f}, 0.01f, 1), At({0.0f, r, 0.15f}, {0.0f, 0.0f, -60.0f}) * At({0.0f, 0.13f, 0.0f}));
  out.Add("pin", Rgb(0xC0463A), eng::Ball(0.03f, 10, 6), At({0.0f, r, 0.16f}));
}

void Plant(PartBuilder& out) {
  out.Add("pot", Rgb(0xC8643A), Turned({{0.16f, 0.0f}, {0.22f, 0.34f}, {0.25f, 0.34f}, {0.25f, 0.4f}}));
  // Turned closes the pot with a flat top at y = 0.4, so the soil runs from 0.385 to 0.415 to show
  // above it.
  out.Add("soil", Rgb(0x5A3A22), Cylinder(0.215f, 0.03f, 24), At({0.0f, 0.385f, 0.0f}));
  for (int i = 0; i < 7; ++i) {
    const float a = 360.0f * static_cast<float>(i) / 7.0f;
    const float rise = 35.0f + 12.0f * static_cast<float>(i % 3);
    out.Add("leaves", i % 2 ? Rgb(0x3E9A4A) : Rgb(0x5AB85A), Leaf(0.5f, 0.2f),
            At({0.03f * std::cos(glm::radians(a)), 0.4f, -0.03f * std::sin(glm::radians(a))}, {90.0f, a, rise}));
  }
}

void Teapot(PartBuilder& out) {
  out.Add("pot", Rgb(0xF4F0E8), Turned({{0.16f, 0.0f}, {0.26f, 0.08f}, {0.3f, 0.2f}, {0.26f, 0.34f}, {0.14f, 0.4f}}));
  out.Add("lid", Rgb(0x4AA8A0), Turned({{0.15f, 0.39f}, {0.12f, 0.45f}, {0.04f, 0.47f}}));
  out.Add("knob", Rgb(0x4AA8A0), eng::Ball(0.04f, 10, 6), At({0.0f, 0.5f, 0.0f}));
  out.Add("band", Rgb(0x4AA8A0), eng::Torus(0.295f, 0.02f, 32, 6), At({0.0f, 0.2f, 0.0f}));
  // The path starts at x = 0.22, inside the pot wall, whose radius at y = 0.15 is about 0.28, so
  // no gap shows at the joint.
  out.Add("spout", Rgb(0xF4F0E8),
          eng::Tube(eng::SmoothPath({{vec3(0.22f, 0.15f, 0.0f), 0.06f, 0.06f}, {vec3(0.38f, 0.24f, 0.0f), 0.04f, 0.04f},
                                     {vec3(0.46f, 0.38f, 0.0f), 0.03f, 0.03f}}, 4),
                    {.sides = 10, .end = eng::TubeEnd::Flat}));
  // The scale acts before the turn: z is stretched by 1.3, then 90 about x stands the ring
  // upright, so the handle becomes taller, not wider. Its inner edge reaches into the pot.
  out.Add("handle", Rgb(0xF4F0E8), eng::Torus(0.12f, 0.03f, 20, 8), At({-0.3f, 0.22f, 0.0f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.3f}));
}

void Bunting(PartBuilder& out) {
  // A string of pennants hung across the wall, sagging in the middle; faces +z.
  const std::array<unsigned, 5> colours{0xE84A4A, 0xFFC83A, 0x3AB0E0, 0x5AC05A, 0xF07AC0};
  const int flags = 11;
  const float span = 3.6f;
  // Built standing on y = 0: the cord's ends are `drop` above the lowest flag's tip.
  const float drop = 0.57f;
  // Gives the distance below y = 0, so callers negate it. At x = 0 it is 0.25 - 0.57 = -0.32, a
  // cord height of 0.32; at the ends, x = 1.8 or -1.8, the height is 0.57. The middle flag hangs
  // from 0.31 and is 0.3 long, so its tip ends at 0.01.
  auto sag = [&](float x) { return 0.25f * (1.0f - (2.0f * x / span) * (2.0f * x / span)) - drop; };
  std::vector<eng::TubePoint> cord;
  // 12 is included, which gives 13 points and puts one on both ends of the span.
  for (int i = 0; i <= 12; ++i) {
    const float x = -span * 0.5f + span * static_cast<float>(i) / 12.0f;
    cord.push_back({vec3(x, -sag(x), 0.0f), 0.012f, 0.012f});
  }
  out.Add("cord", Rgb(0x6A5A4A), eng::Tube(cord, {.sides = 6}));
  for (int i = 0; i < flags; ++i) {
    // The added half centres a flag in its share of the span: the first is at about x = -1.64.
    // Shares are about 0.33 wide and flags 0.26, so neighbours do not touch.
    const float x = -span * 0.5f + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(flags);
    out.Add(fmt::format("flags{}", i % 5), Rgb(colours[static_cast<std::size_t>(i % 5)]),
            eng::Prism({{-0.13f, 0.0f}, {0.0f, -0.3f}, {0.13f, 0.0f}}, 0.015f), At({x, -sag(x) - 0.01f, 0.02f}));
  }
}

void Painting(PartBuilder& out) {
  // A framed landscape on the wall: hills under a sun; faces +z, its back on z = 0.
  out.Add("frame", Rgb(0xB07A3A), eng::RoundedBox({0.9f, 0.7f, 0.06f}, 0.02f, 2), At({0.0f, 0.35f, 0.03f}));
  // The sky leaves 0.07 of frame showing on all four sides. Its front is at z = 0.075, before the
  // frame's 0.06; the hills and sun that follow are flattened and centred at 0.07, 0.075 and 0.08,
  // so the later ones lie in front.
  out.Add("sky", Rgb(0x9AD8F4), eng::RoundedBox({0.76f, 0.56f, 0.02f}, 0.005f, 1), At({0.0f, 0.35f, 0.065f}));
  out.Add("hills", Rgb(0x5AB85A), eng::Ball(1.0f, 20, 10), At({-0.18f, 0.18f, 0.07f}, {}, {0.3f, 0.12f, 0.01f}));
  out.Add("hills", Rgb(0x4AA04A), eng::Ball(1.0f, 20, 10), At({0.2f, 0.16f, 0.075f}, {}, {0.26f, 0.1f, 0.01f}));
  out.Add("sun", Rgb(0xFFD84A), eng::Ball(0.08f, 14, 8), At({0.22f, 0.5f, 0.08f}, {}, {1.0f, 1.0f, 0.2f}));
}

void FruitBowl(PartBuilder& out) {
  // The profile climbs the outside to the rim at 0.24, then comes back down the inside. Its last
  // point (0.2, 0.13) is joined to the axis at the same height, which forms the bowl's inner
  // floor.
  out.Add("bowl", Rgb(0xF4F0E8), Turned({{0.1f, 0.0f}, {0.12f, 0.03f}, {0.3f, 0.12f}, {0.36f, 0.24f}, {0.32f, 0.24f}, {0.2f, 0.13f}}));
  out.Add("band", Rgb(0x3A8AD0), eng::Torus(0.33f, 0.018f, 32, 6), At({0.0f, 0.2f, 0.0f}));
  const std::array<unsigned, 4> fruit{0xE03A3A, 0xF08A1A, 0xF0D040, 0x7AC04A};
  for (int i = 0; i < 4; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 4.0f + 0.4f;
    out.Add(fmt::format("fruit{}", i), Rgb(fruit[static_cast<std::size_t>(i)]), eng::Ball(0.12f, 14, 8),
            At({0.15f * std::cos(a), 0.27f, 0.15f * std::sin(a)}));
  }
  // A bunch of grapes on top.
  for (int i = 0; i < 6; ++i)
    out.Add("grapes", Rgb(0x8A3AB8), eng::Ball(0.05f, 10, 6),
            At({0.04f * static_cast<float>(i % 3) - 0.04f, 0.4f + 0.06f * static_cast<float>(i / 3), 0.03f * static_cast<float>(i % 2)}));
}

void CakeStand(PartBuilder& out) {
  out.Add("stand", Rgb(0xE8E4F0), Turned({{0.16f, 0.0f}, {0.16f, 0.02f}, {0.04f, 0.05f}, {0.04f, 0.3f}, {0.32f, 0.32f}, {0.32f, 0.35f}}));
  // The cake stands on the plate's top at 0.35 and ends at 0.57, the height of the cream ring. The
  // cream disc starts lower, at 0.55, so the two overlap.
  out.Add("cake", Rgb(0xF4C8D8), Cylinder(0.22f, 0.22f, 32), At({0.0f, 0.35f, 0.0f}));
  out.Add("cream", Rgb(0xFFFFFF), eng::Torus(0.2f, 0.035f, 28, 8), At({0.0f, 0.57f, 0.0f}));
  out.Add("cream", Rgb(0xFFFFFF), Cylinder(0.2f, 0.03f, 32), At({0.0f, 0.55f, 0.0f}));
  out.Add("stripe", Rgb(0xC8286A), eng::Torus(0.222f, 0.015f, 32, 6), At({0.0f, 0.45f, 0.0f}));
  out.Add("cherry", Rgb(0xE0202A), eng::Ball(0.05f, 12, 8), At({0.0f, 0.63f, 0.0f}));
}

void Cactus(PartBuilder& out) {
  out.Add("pot", Rgb(0xE8D06A), Turned({{0.14f, 0.0f}, {0.17f, 0.24f}, {0.19f, 0.24f}, {0.19f, 0.29f}}));
  out.Add("soil", Rgb(0x5A3A22), Cylinder(0.165f, 0.02f, 20), At({0.0f, 0.275f, 0.0f}));
  out.Add("cactus", Rgb(0x4AA05A), eng::Tube({{vec3(0.0f, 0.28f, 0.0f), 0.1f, 0.1f}, {vec3(0.0f, 0.82f, 0.0f), 0.1f, 0.1f}}, {.sides = 14}));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    // An arm begins on the trunk's axis, which hides its open end, goes outwards and then bends
    // up. The 0.08 * s term staggers the pair: the -x arm starts at y = 0.42 and the +x arm at
    // 0.58.
    out.Add("cactus", Rgb(0x4AA05A),
            eng::Tube(eng::SmoothPath({{vec3(0.0f, 0.5f + 0.08f * s, 0.0f), 0.06f, 0.06f}, {vec3(0.2f * s, 0.52f + 0.08f * s, 0.0f), 0.06f, 0.06f},
                                       {vec3(0.22f * s, 0.72f + 0.08f * s, 0.0f), 0.055f, 0.055f}},
                                      4),
                      {.sides = 10}));
  }
  out.Add("flower", Rgb(0xF04A8A), eng::Ball(0.06f, 12, 8), At({0.0f, 0.93f, 0.0f}, {}, {1.0f, 0.6f, 1.0f}));
}

}  // namespace

// An unknown kind gives an empty string and no log, unlike BuildDecoration.
const char* DecorationName(int kind) {
  if (kind < 0 || kind >= kDecorationKindCount) return "";
  return kNames[static_cast<std::size_t>(kind)];
}

// A new decoration needs a case here, a name in kNames and a higher kDecorationKindCount.
// SharedDecoration replaces a bad kind with 0 before calling, so the default serves direct calls.
models::ColoredParts BuildDecoration(int kind) {
  PartBuilder out;
  switch (kind) {
    case 0: FlowerVase(out); break;
    case 1: Lamp(out); break;
    case 2: Clock(out); break;
    case 3: Plant(out); break;
    case 4: Teapot(out); break;
    case 5: Bunting(out); break;
    case 6: Painting(out); break;
    case 7: FruitBowl(out); break;
    case 8: CakeStand(out); break;
    case 9: Cactus(out); break;
    default:
      eng::Log::Error(fmt::format("BuildDecoration: no decoration {} (0 to {}); building the vase", kind, kDecorationKindCount - 1));
      FlowerVase(out);
  }
  return out.Finish();
}

}  // namespace content::cutfood_models
