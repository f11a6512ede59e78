// The 26 foods: fruit and vegetables turned on a lathe and bent or lobed,
// a banana and an eggplant swept along a curve, a ring cake from a squared
// torus, cheese, toast and meat from rounded boxes. Every one is a single
// closed surface, so its volume is right and any cut leaves closed pieces.
#include <array>
#include <functional>
#include <string>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/foods/FoodModel.h"
#include "content/foods/FoodShaping.h"
#include "platform/engine/Log.h"
#include "platform/geometry/Lathe.h"
#include "platform/geometry/MeshEdit.h"
#include "platform/geometry/RoundedBox.h"
#include "platform/geometry/Torus.h"
#include "platform/geometry/Tube.h"

namespace content::foods {

namespace {

constexpr float PI = glm::pi<float>();

// The position in this list is the food's kind, so it must agree with the cases in Build: entry 8
// is "Lemon" and case 8 builds the lemon.
constexpr std::array<const char*, FOOD_KIND_COUNT> NAMES = {
    "Avocado",    "Banana",    "Cabbage",  "Cake",     "Egg",        "FrenchBread", "Ham",
    "Kiwi",       "Lemon",     "Lime",     "Orange",   "Toast",      "Tomato",      "WaterMelon",
    "Baumkuchen", "Carrot",    "Cheese",   "Cucumber", "Eggplant",   "GreenOnion",  "Onion",
    "Pepper_Green", "Pumpkin", "RawMeat",  "WaterMelon_Yellow", "Zucchini"};

// The clamp lets callers add noise to a blend factor without overshooting the second colour, as
// Melon does when a full stripe of 1 gets up to 0.15 more for each unit of noise.
glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) { return glm::mix(a, b, glm::clamp(t, 0.0f, 1.0f)); }
float Smooth(float e0, float e1, float x) { return glm::smoothstep(e0, e1, x); }
// A sphere's radius at height fraction t.
float Round(float t) { return std::sqrt(std::max(0.0f, 1.0f - (2.0f * t - 1.0f) * (2.0f * t - 1.0f))); }
// sin(pi t) kept from dipping below 0 at the ends, so powers of it stay defined.
float Arch(float t) { return std::max(0.0f, std::sin(PI * t)); }
// The angle around the y axis in radians, from -pi to pi. Patterns built on it multiply it by
// whole numbers, so they meet without a seam where the angle jumps from pi to -pi.
float Angle(const glm::vec3& p) { return std::atan2(p.z, p.x); }

// A shape turned around y, 0 .. height.
eng::MeshData Turned(float height, const std::function<float(float)>& radius, int sides = 32, int samples = 24) {
  // `radius` is given the height as a fraction from 0 to 1, not in units. `sides` sets the steps
  // around the axis and `samples` the detail along it.
  return eng::MeshData(eng::Lathe(SampledProfile(height, samples, radius), sides));
}

// Ribs around the y axis: radius times 1 + depth * cos(count * angle), fading
// out towards the poles so they stay points.
void Lobes(eng::MeshData& m, int count, float depth, float height) {
  // Needs the shape still upright with its foot on y = 0, because the fade is taken from p.y /
  // height. With depth 0.05 the middle swells to 1.05 times its radius on a ridge and shrinks to
  // 0.95 in a furrow.
  Deform(m, [=](const glm::vec3& p) {
    const float fade = std::sin(PI * glm::clamp(p.y / height, 0.0f, 1.0f));
    const float k = 1.0f + depth * fade * std::cos(static_cast<float>(count) * Angle(p));
    return glm::vec3(p.x * k, p.y, p.z * k);
  });
}

// How far along x a vertex lies, 0 at the shape's left end and 1 at its right.
std::function<float(const glm::vec3&)> AlongX(const eng::MeshData& m) {
  // An empty mesh leaves both ends at 0, and the span then falls back to 1, so the division below
  // never meets a zero.
  float lo = m.positions.empty() ? 0.0f : m.positions[0].x, hi = lo;
  for (const glm::vec3& p : m.positions) {
    lo = std::min(lo, p.x);
    hi = std::max(hi, p.x);
  }
  const float span = hi > lo ? hi - lo : 1.0f;
  // The ends are captured by value and not updated later, so this has to be called after the last
  // step that moves vertices along x.
  return [lo, span](const glm::vec3& p) { return (p.x - lo) / span; };
}

// A fruit lying along x, striped round its long axis like a watermelon.
eng::MeshData Melon(float length, float radius) {
  eng::MeshData m = Turned(length, [=](float t) { return radius * Round(t); }, 48, 30);
  LayDownAlongX(m);
  const glm::vec4 dark = Hex(0x1d5224), light = Hex(0x66a544);
  Paint(m, [=](const glm::vec3& p, const glm::vec3&) {
    // The angle around the fruit's long axis, which lies at height `radius` once the fruit is on
    // its side.
    const float a = std::atan2(p.z, p.y - radius);
    // Nine stripes around; the inner sine shifts them along x so that they waver. Nine being
    // whole, they close up underneath.
    const float stripe = std::sin(9.0f * a + 1.4f * std::sin(4.0f * p.x));
    return Mix(light, dark, Smooth(0.05f, 0.35f, stripe) + 0.15f * Noise3(p * 12.0f, 3));
  });
  return m;
}

FoodModel Avocado() {
  // Two overlapping bulbs, the lower one fuller: a pear lying on its side.
  eng::MeshData m = Turned(1.0f, [](float t) {
    // The lower bulb spans t = 0 to 0.68 and the upper one 0.44 to 1; where they overlap the wider
    // one wins. Beyond its span a bulb's term turns negative, and the max with 0 keeps the square
    // root defined.
    const float low = 0.32f * std::sqrt(std::max(0.0f, 1.0f - std::pow((t - 0.34f) / 0.34f, 2.0f)));
    const float high = 0.22f * std::sqrt(std::max(0.0f, 1.0f - std::pow((t - 0.72f) / 0.28f, 2.0f)));
    return std::max(low, high);
  });
  LayDownAlongX(m);
  Paint(m, [](const glm::vec3& p, const glm::vec3&) {
    return Mix(Hex(0x2c4a1d), Hex(0x4f6e2b), Noise3(p * 18.0f, 1));
  });
  // The name is left empty in these builders; BuildFood fills it in from NAMES.
  return {"", m, Hex(0xd6e196)};
}

FoodModel Banana() {
  // Swept along an arc that curls up at both ends, thin at the tips.
  std::vector<eng::TubePoint> path;
  const int n = 28;
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // The path is part of a circle of radius 1.25 whose lowest point is the middle. At 38 degrees
    // either way the ends are at x = 0.77 and -0.77 and about 0.27 higher.
    const float a = glm::radians(-38.0f + 76.0f * t);
    // The 0.015 keeps some thickness at the tips, where Arch is 0. The middle reaches 0.135, and
    // the power of 0.4 holds it near that over most of the length.
    const float r = 0.015f + 0.12f * std::pow(Arch(t), 0.4f);
    path.push_back({{1.25f * std::sin(a), 1.25f * (1.0f - std::cos(a)), 0.0f}, r, r * 0.92f});
  }
  eng::TubeOptions options;
  options.sides = 16;
  // The curve lies in the x-y plane, so z is at right angles to it at every point and can't line
  // up with its direction.
  options.up = {0.0f, 0.0f, 1.0f};
  eng::MeshData m = (eng::Tube(path, options));
  // The path's lowest point is on y = 0, so the tube around it reaches below the ground until this
  // lifts it.
  RestOnGround(m);
  const auto along = AlongX(m);
  Paint(m, [&](const glm::vec3& p, const glm::vec3&) {
    const float t = along(p);
    const float tip = std::max(Smooth(0.06f, 0.0f, t), Smooth(0.94f, 1.0f, t));
    // The skin turns greenish towards the right end, from 80 percent of the length on.
    const glm::vec4 skin = Mix(Hex(0xf2d23c), Hex(0xb9c23a), Smooth(0.8f, 0.97f, t));
    return Mix(skin, Hex(0x4a3520), tip + 0.1f * Noise3(p * 20.0f, 2));
  });
  return {"", m, Hex(0xf6f0cf)};
}

FoodModel Cabbage() {
  // A power below 1 makes the outline fuller than a plain sine: a tenth of the way up, 0.31
  // becomes 0.49.
  eng::MeshData m = Turned(1.1f, [](float t) { return 0.72f * std::pow(Arch(t), 0.6f); }, 40, 28);
  Paint(m, [](const glm::vec3& p, const glm::vec3&) {
    // The absolute sine falls to 0 along twelve lines around the head, which become the pale
    // veins; the p.y term makes them lean as they climb.
    const float vein = std::abs(std::sin(6.0f * Angle(p) + 2.5f * p.y));
    const glm::vec4 leaf = Mix(Hex(0x7fae45), Hex(0xb5d479), p.y / 1.1f);
    return Mix(Hex(0xe2efb5), leaf, Smooth(0.05f, 0.2f, vein));
  });
  return {"", m, Hex(0xeaf3cc)};
}

FoodModel Cake() {
  // A round sponge with a slightly rounded top edge, cream on top with
  // strawberries, a cream layer round the middle.
  const float h = 0.55f;
  // The side is straight up to 80 percent of the height, then draws in from 0.75 to 0.63 at the
  // top; at 90 percent it is still 0.72.
  eng::MeshData m = Turned(h, [](float t) { return 0.75f - 0.12f * std::pow(std::max(0.0f, (t - 0.8f) / 0.2f), 2.0f); },
                           40, 20);
  Paint(m, [=](const glm::vec3& p, const glm::vec3& n) {
    // Faces pointing mostly upwards are the top, where high noise gives the red patches. The side
    // is coloured by height alone.
    if (n.y > 0.6f)
      return Noise3(p * 9.0f, 4) > 0.72f ? Hex(0xd42539) : Hex(0xfff5e8);
    const bool layer = p.y > 0.24f && p.y < 0.3f;
    return layer || p.y > h - 0.05f ? Hex(0xfff0dc) : Hex(0xe6b465);
  });
  return {"", m, Hex(0xf0cf86)};
}

FoodModel Egg() {
  // The square root blunts both ends, and the last factor takes up to 20 percent off towards t =
  // 1, leaving that end slimmer.
  eng::MeshData m = Turned(0.62f, [](float t) { return 0.235f * std::sqrt(Arch(t)) * (1.0f - 0.2f * t); });
  LayDownAlongX(m);
  Paint(m, [](const glm::vec3& p, const glm::vec3&) { return Mix(Hex(0xf6ecdb), Hex(0xe9dcc4), Noise3(p * 14.0f, 5)); });
  return {"", m, Hex(0xfff3c4)};
}

FoodModel FrenchBread() {
  eng::MeshData m = Turned(1.9f, [](float t) { return 0.17f * std::pow(Arch(t), 0.35f); }, 32, 34);
  LayDownAlongX(m);
  // Flattens the loaf after it is laid down; scaling y from the ground leaves the underside at 0
  // and lowers the top.
  Deform(m, [](const glm::vec3& p) { return glm::vec3(p.x, p.y * 0.78f, p.z); });
  Paint(m, [](const glm::vec3& p, const glm::vec3& n) {
    // Slanted lines across the crust, about 0.38 apart along x. Subtracting the floor gives a
    // fraction from 0 to 1 for negative x too, and the test on n.y limits the cuts to the upper
    // side.
    const float score = p.x * 2.6f + p.z * 3.0f;
    const bool cut = n.y > 0.45f && score - std::floor(score) < 0.16f;
    return cut ? Hex(0xeac88a) : Mix(Hex(0xc5863a), Hex(0xa0642a), Noise3(p * 10.0f, 6));
  });
  return {"", m, Hex(0xf4e6c6)};
}

FoodModel Ham() {
  // The min holds the radius at a level 0.32 from about t = 0.18 to 0.82, giving a cylinder with
  // rounded ends.
  eng::MeshData m = Turned(1.0f, [](float t) { return 0.32f * std::min(1.0f, 1.35f * std::sqrt(Arch(t))); });
  LayDownAlongX(m);
  Paint(m, [](const glm::vec3& p, const glm::vec3&) {
    // A pale band every 0.25 along x, 0.015 wide.
    const float band = p.x * 4.0f;
    return band - std::floor(band) < 0.06f ? Hex(0xf1e6d0) : Mix(Hex(0xe79b98), Hex(0xd07f7f), Noise3(p * 8.0f, 7));
  });
  return {"", m, Hex(0xf4b9b5)};
}

FoodModel Kiwi() {
  eng::MeshData m = Turned(0.6f, [](float t) { return 0.22f * std::pow(Arch(t), 0.55f); });
  LayDownAlongX(m);
  Paint(m, [](const glm::vec3& p, const glm::vec3&) { return Mix(Hex(0x7d5c31), Hex(0x9c7a47), Noise3(p * 30.0f, 8)); });
  return {"", m, Hex(0x86c23c)};
}

// The shape shared by lemon and lime. A smaller `power` gives blunter ends, so the lime at 0.6 is
// rounder than the lemon at 0.7.
FoodModel Citrus(float length, float radius, float power, unsigned skin, unsigned pore, unsigned inside) {
  eng::MeshData m = Turned(length, [=](float t) { return radius * std::pow(Arch(t), power); });
  LayDownAlongX(m);
  Paint(m, [=](const glm::vec3& p, const glm::vec3&) { return Mix(Hex(skin), Hex(pore), 0.6f * Noise3(p * 40.0f, 9)); });
  return {"", m, Hex(inside)};
}

FoodModel Orange() {
  // Left standing, unlike the lemon and lime, so the stalk's scar can be found from the height and
  // the distance to the y axis.
  eng::MeshData m = Turned(0.7f, [](float t) { return 0.37f * Round(t); });
  Paint(m, [](const glm::vec3& p, const glm::vec3&) {
    const float axis = std::sqrt(p.x * p.x + p.z * p.z);
    if (p.y > 0.66f && axis < 0.04f) return Hex(0x8a7a2a);  // the stalk's scar
    return Mix(Hex(0xf29a1e), Hex(0xd97c12), 0.7f * Noise3(p * 40.0f, 10));
  });
  return {"", m, Hex(0xf7b04a)};
}

FoodModel Toast() {
  // A slice lying flat, its top edge domed as a loaf's is.
  eng::MeshData m = (eng::RoundedBox({0.9f, 0.14f, 0.86f}, 0.05f, 4));
  Deform(m, [](const glm::vec3& p) {
    // Moves only the half with positive z, growing from 0 at the middle so no step appears. The
    // centre of that edge goes out by 0.18, but a corner at x = 0.45 by only about 0.045.
    const float dome = p.z > 0.0f ? 0.18f * (p.z / 0.43f) * std::max(0.0f, 1.0f - std::pow(p.x / 0.52f, 2.0f)) : 0.0f;
    return glm::vec3(p.x * (p.z > 0.0f ? 1.0f + 0.06f * p.z : 1.0f), p.y, p.z + dome);
  });
  RestOnGround(m);
  Paint(m, [](const glm::vec3& p, const glm::vec3& n) {
    // Normals pointing mostly sideways mark the rim, which gets the crust colour.
    if (std::abs(n.y) < 0.55f) return Hex(0xa4642a);
    return Mix(Hex(0xe3aa58), Hex(0xbf7d34), Noise3(p * 12.0f, 11));
  });
  return {"", m, Hex(0xf1e2c0)};
}

FoodModel Tomato() {
  const float h = 0.56f;
  eng::MeshData m = Turned(h, [](float t) { return 0.38f * Round(t); });
  // The ribs are added before painting, so the leaf star is measured on the final shape.
  Lobes(m, 5, 0.05f, h);
  Paint(m, [=](const glm::vec3& p, const glm::vec3&) {
    const float axis = std::sqrt(p.x * p.x + p.z * p.z);
    // The edge of the five-pointed star: its reach from the axis varies between 0.03 and 0.13 with
    // the angle.
    const float leaf = 0.08f + 0.05f * std::cos(5.0f * Angle(p) + 0.6f);
    if (p.y > h - 0.09f && axis < leaf) return Hex(0x3d8b2a);
    return Mix(Hex(0xdb3127), Hex(0xf0553a), 0.3f * Noise3(p * 10.0f, 12));
  });
  return {"", m, Hex(0xee5a47)};
}

FoodModel Baumkuchen() {
  // A torus squared off into a thick ring with rounded edges.
  const float ring = 0.5f, halfWidth = 0.26f, halfHeight = 0.24f;
  eng::MeshData m = (eng::Torus(ring, 0.25f, 56, 28));
  Deform(m, [=](const glm::vec3& p) {
    // Each vertex is handled in the tube's own cross-section: d is its distance out from the
    // ring's centre line and theta its angle around that line.
    const float rho = std::sqrt(p.x * p.x + p.z * p.z);
    const float d = rho - ring;
    const float theta = std::atan2(p.y, d);
    const float c = std::abs(std::cos(theta)), s = std::abs(std::sin(theta));
    // Turns the round section into a rounded square. Straight out or up k is 1, so those points
    // stay; at 45 degrees it is about 1.23, which pushes the corners out. Sine and cosine are
    // never both 0, so the sum can't be either.
    const float k = std::pow(std::pow(c, 5.0f) + std::pow(s, 5.0f), -1.0f / 5.0f);
    // Dividing by the tube's radius of 0.25 and multiplying by the half width puts the outer wall
    // at 0.5 + 0.26 = 0.76 and the hole's wall at 0.24.
    const float rhoNew = ring + d * k * halfWidth / 0.25f;
    const float scale = rho > 0.0f ? rhoNew / rho : 1.0f;
    return glm::vec3(p.x * scale, p.y * k * halfHeight / 0.25f, p.z * scale);
  });
  RestOnGround(m);
  Paint(m, [=](const glm::vec3& p, const glm::vec3& n) {
    const float rho = std::sqrt(p.x * p.x + p.z * p.z);
    if (std::abs(n.y) > 0.7f) {
      // Sixteen rings per unit of radius, one every 0.0625, with the first 35 percent of each
      // dark. They show on the flat top and underside only.
      const float rings = rho * 16.0f;
      return rings - std::floor(rings) < 0.35f ? Hex(0xb06a2e) : Hex(0xe7b35e);
    }
    return Mix(Hex(0x8f4d20), Hex(0xa65f2a), Noise3(p * 12.0f, 13));
  });
  return {"", m, Hex(0xeab75f)};
}

FoodModel Carrot() {
  // The first power widens the root from its point at t = 0. The second term rounds off the thick
  // end and hardly acts before it: about 0.997 at t = 0.7, 0.88 at 0.9 and 0 at 1.
  eng::MeshData m = Turned(1.1f, [](float t) { return 0.15f * std::pow(t, 0.7f) * std::sqrt(std::max(0.0f, 1.0f - std::pow(t, 14.0f))); });
  LayDownAlongX(m);
  const auto along = AlongX(m);
  Paint(m, [&](const glm::vec3& p, const glm::vec3&) {
    const float t = along(p);
    // The last 2.5 percent, at the thick end, is the green crown.
    if (t > 0.975f) return Hex(0x6a8f2a);
    const float ring = p.x * 9.0f;
    return ring - std::floor(ring) < 0.08f ? Hex(0xc85f14) : Hex(0xee7b1f);
  });
  return {"", m, Hex(0xf39a3e)};
}

FoodModel Cheese() {
  // A wedge: a rounded block narrowed to an edge at the front.
  eng::MeshData m = (eng::RoundedBox({0.8f, 0.4f, 0.7f}, 0.03f, 3));
  Deform(m, [](const glm::vec3& p) {
    // Runs from 0 at the front, z = 0.35, to 1 at the back. The front keeps 8 percent of its
    // width, 0.064, so the two sides don't collapse onto each other.
    const float back = (0.35f - p.z) / 0.7f;
    return glm::vec3(p.x * (0.08f + 0.92f * back), p.y, p.z);
  });
  RestOnGround(m);
  Paint(m, [](const glm::vec3& p, const glm::vec3&) {
    return Noise3(p * 9.0f, 14) > 0.72f ? Hex(0xd9a520) : Hex(0xf6cb45);
  });
  return {"", m, Hex(0xf8d65e)};
}

FoodModel Cucumber() {
  eng::MeshData m = Turned(1.35f, [](float t) { return 0.13f * std::pow(Arch(t), 0.3f); }, 32, 30);
  LayDownAlongX(m);
  Paint(m, [](const glm::vec3& p, const glm::vec3&) {
    // 0.13 is the greatest radius and so the height of the long axis; ten stripes run around it.
    const float stripe = std::sin(10.0f * std::atan2(p.z, p.y - 0.13f));
    // Tested before the stripes, so the pale specks lie over both greens.
    if (Noise3(p * 45.0f, 15) > 0.8f) return Hex(0x9cc27a);
    return stripe > 0.6f ? Hex(0x4f8a3a) : Hex(0x2d6a2a);
  });
  return {"", m, Hex(0xdcedb4)};
}

FoodModel Eggplant() {
  std::vector<eng::TubePoint> path;
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // Thickens from 0.08 at the stalk to 0.25 at 85 percent of the length, then stays level.
    const float r = 0.08f + 0.17f * Smooth(0.05f, 0.85f, t);
    // The spine rises to 0.14 at t = 0.625 and sinks back to about 0.08 at the end, which gives
    // the gentle bend.
    path.push_back({{t * 1.1f, 0.14f * std::sin(PI * t * 0.8f), 0.0f}, r, r});
  }
  eng::TubeOptions options;
  options.sides = 24;
  options.up = {0.0f, 0.0f, 1.0f};
  eng::MeshData m = (eng::Tube(path, options));
  RestOnGround(m);
  const auto along = AlongX(m);
  Paint(m, [&](const glm::vec3& p, const glm::vec3&) {
    // The first 17 percent, at the thin end, is the green cap.
    return along(p) < 0.17f ? Hex(0x4e7a2e) : Mix(Hex(0x3e1b4a), Hex(0x5a2b66), 0.4f * Noise3(p * 8.0f, 16));
  });
  return {"", m, Hex(0xede4c6)};
}

FoodModel GreenOnion() {
  std::vector<eng::TubePoint> path;
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12.0f;
    // A straight tube still needs the points in between, as colour is stored per vertex: the rows
    // at 4, 5 and 6 twelfths carry the change from white to green.
    path.push_back({{t * 1.6f, 0.0f, 0.0f}, 0.055f, 0.055f});
  }
  eng::TubeOptions options;
  options.sides = 14;
  eng::MeshData m = (eng::Tube(path, options));
  RestOnGround(m);
  const auto along = AlongX(m);
  Paint(m, [&](const glm::vec3& p, const glm::vec3&) {
    return Mix(Hex(0xf1f3e4), Hex(0x4c9a34), Smooth(0.3f, 0.5f, along(p)));
  });
  return {"", m, Hex(0xe9f2da)};
}

FoodModel Onion() {
  eng::MeshData m = Turned(0.62f, [](float t) {
    // Widest at 42 percent of the height. The root is already about 0.21 wide at the bottom but
    // closes to 0 at the top, where the last factor narrows the neck further.
    return 0.31f * std::sqrt(std::max(0.0f, 1.0f - std::pow((t - 0.42f) / 0.58f, 2.0f))) * (1.0f - 0.35f * Smooth(0.7f, 1.0f, t));
  });
  Paint(m, [](const glm::vec3& p, const glm::vec3&) {
    // Sixteen thin streaks from root to neck, one for each peak of the sine.
    return std::sin(16.0f * Angle(p)) > 0.85f ? Hex(0x9c5f24) : Mix(Hex(0xc4843a), Hex(0xd99c52), Noise3(p * 10.0f, 17));
  });
  return {"", m, Hex(0xf4efe2)};
}

FoodModel PepperGreen() {
  const float h = 0.6f;
  // Widest a little below the middle, at t = 0.45, with a broad base and a closed top.
  eng::MeshData m = Turned(h, [](float t) { return 0.27f * std::sqrt(std::max(0.0f, 1.0f - std::pow((t - 0.45f) / 0.55f, 2.0f))); });
  Lobes(m, 4, 0.1f, h);
  Paint(m, [=](const glm::vec3& p, const glm::vec3&) {
    const float axis = std::sqrt(p.x * p.x + p.z * p.z);
    if (p.y > h - 0.04f && axis < 0.05f) return Hex(0x5d7a2a);
    return Mix(Hex(0x2f8f2a), Hex(0x49a83c), 0.3f * Noise3(p * 6.0f, 18));
  });
  return {"", m, Hex(0xdff0c4)};
}

FoodModel Pumpkin() {
  const float h = 0.72f;
  // Height and radius are both 0.72, so the body is twice as wide as it is tall before the ribs
  // are added.
  eng::MeshData m = Turned(h, [](float t) { return 0.72f * Round(t); }, 40, 26);
  Lobes(m, 10, 0.07f, h);
  Paint(m, [=](const glm::vec3& p, const glm::vec3&) {
    const float axis = std::sqrt(p.x * p.x + p.z * p.z);
    if (p.y > h - 0.05f && axis < 0.07f) return Hex(0x6b4a22);
    return Noise3(p * 14.0f, 19) > 0.68f ? Hex(0x6a8a52) : Hex(0x2e4a2c);
  });
  return {"", m, Hex(0xf2a233)};
}

FoodModel RawMeat() {
  eng::MeshData m = (eng::RoundedBox({1.1f, 0.28f, 0.8f}, 0.1f, 4));
  Deform(m, [](const glm::vec3& p) {
    const float a = Angle(p);
    // Varies the outline by at most 12 percent. The factor depends on the angle alone, so vertices
    // above one another move out together and the sides stay even.
    const float k = 1.0f + 0.08f * std::sin(3.0f * a) + 0.04f * std::cos(5.0f * a + 1.0f);
    return glm::vec3(p.x * k, p.y * (0.85f + 0.3f * Noise3(p * 2.5f, 20)), p.z * k);
  });
  RestOnGround(m);
  Paint(m, [](const glm::vec3& p, const glm::vec3&) {
    // Pale streaks of fat follow the lines where the wavy sine crosses 0.
    return std::abs(std::sin(p.x * 9.0f + 3.0f * std::sin(p.z * 7.0f))) < 0.12f ? Hex(0xf2d7d0) : Hex(0xb52f3a);
  });
  return {"", m, Hex(0xc9474f)};
}

FoodModel Zucchini() {
  // The low power gives nearly straight sides with blunt ends, and the last factor makes the left
  // end up to 15 percent thinner.
  eng::MeshData m = Turned(1.25f, [](float t) { return 0.14f * std::pow(Arch(t), 0.25f) * (0.85f + 0.15f * t); }, 32, 30);
  LayDownAlongX(m);
  const auto along = AlongX(m);
  Paint(m, [&](const glm::vec3& p, const glm::vec3&) {
    if (along(p) < 0.03f) return Hex(0x7a8f4a);
    return Noise3(p * 35.0f, 21) > 0.7f ? Hex(0x6fa050) : Hex(0x3f7f2e);
  });
  return {"", m, Hex(0xeaf1cc)};
}

// The cases follow the order of NAMES; a food put in one place must go in at the same number in
// the other.
FoodModel Build(int kind) {
  switch (kind) {
    case 0: return Avocado();
    case 1: return Banana();
    case 2: return Cabbage();
    case 3: return Cake();
    case 4: return Egg();
    case 5: return FrenchBread();
    case 6: return Ham();
    case 7: return Kiwi();
    case 8: return Citrus(0.78f, 0.28f, 0.7f, 0xf5da2e, 0xe0c21c, 0xf8eea0);  // lemon
    case 9: return Citrus(0.56f, 0.25f, 0.6f, 0x69b73e, 0x4f9a2c, 0xc6e59a);  // lime
    case 10: return Orange();
    case 11: return Toast();
    case 12: return Tomato();
    // Both melons share one builder and skin, and differ in size and in the colour of the flesh.
    case 13: { FoodModel f{"", Melon(1.5f, 0.66f), Hex(0xe63950)}; return f; }
    case 14: return Baumkuchen();
    case 15: return Carrot();
    case 16: return Cheese();
    case 17: return Cucumber();
    case 18: return Eggplant();
    case 19: return GreenOnion();
    case 20: return Onion();
    case 21: return PepperGreen();
    case 22: return Pumpkin();
    case 23: return RawMeat();
    case 24: { FoodModel f{"", Melon(1.3f, 0.65f), Hex(0xf5d648)}; return f; }
    case 25: return Zucchini();
    default: return {};
  }
}

}  // namespace

// An unknown kind gives an empty string, not null.
const char* FoodName(int kind) { return kind >= 0 && kind < FOOD_KIND_COUNT ? NAMES[static_cast<std::size_t>(kind)] : ""; }

int FoodKindByName(const std::string& name) {
  // The match is exact, capitals and underscores included: "Pepper_Green" gives 21, "pepper_green"
  // gives -1.
  for (int k = 0; k < FOOD_KIND_COUNT; ++k)
    if (name == NAMES[static_cast<std::size_t>(k)]) return k;
  return -1;
}

FoodModel BuildFood(int kind) {
  // Checked before Build, which also keeps the index into NAMES within range.
  if (kind < 0 || kind >= FOOD_KIND_COUNT) {
    eng::Log::Error("BuildFood: no food of kind " + std::to_string(kind));
    return {};
  }
  FoodModel food = Build(kind);
  food.name = NAMES[static_cast<std::size_t>(kind)];
  // Done last, since the builders bend and stretch their meshes; these normals belong to the
  // finished shape.
  eng::RecalculateNormals(food.mesh);
  return food;
}

}  // namespace content::foods
