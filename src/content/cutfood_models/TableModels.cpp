/*
 * Builds the tableware from simple solids, each added to a PartBuilder with a name, a colour and a
 * placement. BuildPlate picks a helper by kind, while the board and the knife are assembled in
 * their own functions. Round pieces come from outlines of (radius, height) points turned about the
 * y axis, with torus rings laid over them as trim.
 */
#include "content/cutfood_models/TableModels.h"

#include <array>

#include <fmt/format.h>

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

// Indexed by plate kind, so the order must match the cases in BuildPlate.
constexpr std::array<const char*, kPlateKindCount> kPlateNames{"DISH", "LONG_DISH", "BASKET", "WOOD_DISH_S", "WOOD_DISH_M", "WOOD_DISH_L"};

// A dish's cross-section: a foot, a wide flat well, a raised rim (radius 1).
std::vector<vec2> DishProfile(float radius, float height) {
  // The outline climbs from the foot to the outer rim, then runs back inwards to the well's floor
  // on the axis.
  std::vector<vec2> p{{0.62f, 0.0f}, {0.66f, 0.03f}, {0.7f, 0.05f}, {0.9f, 0.09f},  {1.0f, 0.16f},
                      {1.02f, 0.19f}, {0.99f, 0.2f}, {0.88f, 0.13f}, {0.7f, 0.09f}, {0.0f, 0.09f}};
  // The highest point above is 0.2, so dividing by it puts the rim's top at exactly `height`. With
  // height 0.18 the well's floor, drawn at 0.09, ends up at 0.081.
  for (vec2& v : p) v = {v.x * radius, v.y * height / 0.2f};
  return p;
}

void Dish(PartBuilder& out) {
  out.Add("dish", Rgb(0xF8F6F0), Turned(DishProfile(1.2f, 0.18f), 48));
  // A blue band painted round the rim.
  out.Add("band", Rgb(0x4A7EC8), eng::Torus(1.12f, 0.022f, 48, 8), At({0.0f, 0.155f, 0.0f}));
}

void LongDish(PartBuilder& out) {
  out.Add("dish", Rgb(0xF4F0E4), TurnedOval(DishProfile(1.0f, 0.16f), 1.7f, 0.8f, 48));
  // A round ring becomes oval through its scale; 1.62 and 0.72 stay just under the dish's 1.7 and
  // 0.8, which keeps the band inside the rim's edge.
  out.Add("band", Rgb(0x3A9A8A), eng::Torus(1.0f, 0.02f, 48, 8), At({0.0f, 0.122f, 0.0f}, {}, {1.62f, 1.0f, 0.72f}));
}

void Basket(PartBuilder& out) {
  // Up the flaring outside to the lip at 0.42, then down the inside to a floor at 0.14, where the
  // cloth lies.
  const std::vector<vec2> bowl{{0.75f, 0.0f}, {0.95f, 0.12f}, {1.1f, 0.3f}, {1.16f, 0.42f},
                               {1.06f, 0.42f}, {1.0f, 0.3f}, {0.85f, 0.16f}, {0.0f, 0.14f}};
  out.Add("wicker", Rgb(0xC8904A), Turned(bowl, 40));
  // Woven rows and a thick rim.
  for (int i = 0; i < 3; ++i) {
    const float y = 0.09f + 0.1f * static_cast<float>(i);
    // The rings widen with height to follow the flaring wall: y = 0.09, 0.19 and 0.29 give radii
    // of about 0.96, 1.03 and 1.09.
    const float r = 0.9f + 0.2f * (y / 0.3f);
    out.Add("weave", Rgb(0xA86E32), eng::Torus(r, 0.028f, 40, 6), At({0.0f, y, 0.0f}));
  }
  out.Add("rim", Rgb(0x9A6028), eng::Torus(1.12f, 0.06f, 40, 10), At({0.0f, 0.43f, 0.0f}));
  // A folded cloth lining the bottom.
  out.Add("cloth", Rgb(0xE85A5A), eng::RoundedBox({1.1f, 0.04f, 1.1f}, 0.02f, 2), At({0.0f, 0.16f, 0.0f}, {0.0f, 45.0f, 0.0f}));
}

void WoodDish(PartBuilder& out, float radius) {
  // The top is flat at 0.14, and the grain rings are centred on that height so that half of each
  // shows.
  const std::vector<vec2> slab{{radius * 0.94f, 0.0f}, {radius, 0.05f}, {radius, 0.11f}, {radius * 0.96f, 0.14f}, {0.0f, 0.14f}};
  out.Add("wood", Rgb(0xC89058), Turned(slab, 48));
  // Growth rings on top.
  for (float f : {0.35f, 0.6f, 0.82f}) out.Add("grain", Rgb(0xA8703C), eng::Torus(radius * f, 0.012f, 40, 6), At({0.0f, 0.14f, 0.0f}));
  // Stretched 1.4 times in height, the bark reaches from y = 0.024 to 0.136, just below the top
  // face.
  out.Add("bark", Rgb(0x7A4A26), eng::Torus(radius * 0.985f, 0.04f, 48, 8), At({0.0f, 0.08f, 0.0f}, {}, {1.0f, 1.4f, 1.0f}));
}

}  // namespace

const char* PlateName(int kind) {
  if (kind < 0 || kind >= kPlateKindCount) return "";
  return kPlateNames[static_cast<std::size_t>(kind)];
}

models::ColoredParts BuildPlate(int kind) {
  PartBuilder out(35.0f);
  switch (kind) {
    case 0: Dish(out); break;
    case 1: LongDish(out); break;
    // The three wooden dishes differ in radius alone; their thickness is the same.
    case 2: Basket(out); break;
    case 3: WoodDish(out, 0.95f); break;
    case 4: WoodDish(out, 1.2f); break;
    case 5: WoodDish(out, 1.5f); break;
    default:
      eng::Log::Error(fmt::format("BuildPlate: no plate kind {} (kinds are 0 to {}); building DISH", kind, kPlateKindCount - 1));
      Dish(out);
  }
  return out.Finish();
}

models::ColoredParts BuildCuttingBoard() {
  PartBuilder out;
  const vec3 size{3.4f, 0.16f, 2.3f};
  // Raised by half its thickness, so the underside is on y = 0 and the top at 0.16.
  out.Add("board", Rgb(0xE2B47A), eng::RoundedBox(size, 0.07f, 3), At({0.0f, size.y * 0.5f, 0.0f}));
  // Darker end-grain strips and a juice groove round the top.
  for (int i = -2; i <= 2; ++i)
    out.Add("strips", Rgb(0xCF9C62), eng::RoundedBox({0.06f, 0.02f, size.z - 0.3f}, 0.008f, 1),
            At({0.62f * static_cast<float>(i), size.y - 0.002f, 0.0f}));
  // Scaled to about 1.55 by 1.0, the groove stays inside the board's half size of 1.7 by 1.15.
  out.Add("groove", Rgb(0xB88450), eng::Torus(1.0f, 0.02f, 48, 6), At({0.0f, size.y, 0.0f}, {}, {1.55f, 0.6f, 1.0f}));
  return out.Finish();
}

models::ColoredParts BuildKnife(int kind) {
  if (kind < 0 || kind >= kKnifeKindCount) {
    eng::Log::Error(fmt::format("BuildKnife: no knife kind {} (0 small, 1 big); building the small one", kind));
    // Replacing the kind here lets all the sizes below follow from the one test for the big knife.
    kind = 0;
  }
  const bool big = kind == 1;
  const float bladeLength = big ? 1.5f : 0.85f, bladeHeight = big ? 0.42f : 0.2f, handleLength = big ? 0.8f : 0.6f;
  PartBuilder out(30.0f);
  // The blade's side outline in (z, y): straight spine, edge curving up to the point.
  std::vector<vec2> outline{{0.0f, 0.0f}, {bladeLength * 0.7f, 0.0f}, {bladeLength * 0.9f, bladeHeight * 0.25f},
                            {bladeLength, bladeHeight * 0.75f}, {bladeLength * 0.55f, bladeHeight}, {0.0f, bladeHeight}};
  // The prism is drawn in x-y; turned so its x runs along +z and its thickness along x.
  out.Add("blade", Rgb(0xD8DEE6), eng::Prism(outline, big ? 0.035f : 0.025f), At({0.0f, 0.0f, 0.0f}, {0.0f, -90.0f, 0.0f}));
  // Fills z from -0.06 to 0, the gap between the blade's heel at 0 and the front of the handle.
  out.Add("bolster", Rgb(0xA8B0BA), eng::RoundedBox({0.07f, bladeHeight * 0.9f, 0.06f}, 0.02f, 2),
          At({0.0f, bladeHeight * 0.5f, -0.03f}));
  const vec3 handle{big ? 0.1f : 0.08f, big ? 0.16f : 0.12f, handleLength};
  out.Add("handle", big ? Rgb(0x2A2A30) : Rgb(0x8A5230), eng::RoundedBox(handle, handle.x * 0.45f, 3),
          At({0.0f, bladeHeight * 0.6f, -0.06f - handleLength * 0.5f}));
  // The rivets sit at 22, 50 and 78 percent of the handle's length. Each is 0.02 longer than the
  // handle is thick, so its ends show on both sides.
  for (int i = 0; i < 3; ++i)
    out.Add("rivets", Rgb(0xE8E8EC), Cylinder(0.022f, handle.x + 0.02f, 10),
            At({-(handle.x + 0.02f) * 0.5f, bladeHeight * 0.6f, -0.06f - handleLength * (0.22f + 0.28f * static_cast<float>(i))},
               {0.0f, 0.0f, -90.0f}));
  // Centred along z on the whole knife.
  const eng::Bounds b = out.bounds();
  // The bounds must be read after the last part is added. The big knife runs from z = -0.86 to
  // 1.5, so its centre at 0.32 is moved back to 0; y is left alone, which keeps the edge on y = 0.
  return out.Finish({0.0f, 0.0f, -b.center.z});
}

}  // namespace content::cutfood_models
