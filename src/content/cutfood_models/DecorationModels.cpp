#include "content/cutfood_models/DecorationModels.h"

#include <array>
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

constexpr std::array<const char*, kDecorationKindCount> kNames{"FlowerVase", "Lamp", "Clock", "Plant", "Teapot"};

eng::MeshData Stem(const vec3& from, const vec3& to, float radius) {
  return eng::Tube({{from, radius, radius}, {to, radius, radius}}, {.sides = 8});
}

// A leaf: a flat pointed oval, its base at the origin, pointing along +x.
eng::MeshData Leaf(float length, float width) {
  std::vector<vec2> outline;
  for (int i = 0; i < 12; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 12.0f;
    outline.push_back({length * 0.5f * (1.0f + std::cos(a)), width * 0.5f * std::sin(a) * (0.6f + 0.4f * std::cos(a))});
  }
  return eng::Prism(outline, 0.02f);
}

void FlowerVase(PartBuilder& out) {
  out.Add("vase", Rgb(0x3A8AD0), Turned({{0.16f, 0.0f}, {0.24f, 0.12f}, {0.26f, 0.3f}, {0.16f, 0.5f}, {0.11f, 0.6f}, {0.15f, 0.68f}}));
  out.Add("stripe", Rgb(0xF4E4A0), eng::Torus(0.255f, 0.02f, 32, 6), At({0.0f, 0.25f, 0.0f}));
  const std::array<unsigned, 5> petals{0xF0506A, 0xFFC83A, 0xF07AC0, 0xFF8A3A, 0xE84848};
  for (int i = 0; i < 5; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 5.0f;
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
  out.Add("pole", Rgb(0xC8A040), Cylinder(0.03f, 0.7f, 12), At({0.0f, 0.08f, 0.0f}));
  out.Add("shade", Rgb(0xFFE4A8), Turned({{0.34f, 0.62f}, {0.2f, 1.0f}, {0.18f, 1.01f}}));
  out.Add("trim", Rgb(0xE07A3A), eng::Torus(0.34f, 0.02f, 32, 6), At({0.0f, 0.63f, 0.0f}));
}

void Clock(PartBuilder& out) {
  // Hung on the wall: the face looks along +z, its back on z = 0.
  const float r = 0.4f;
  const glm::vec3 faceUp{90.0f, 0.0f, 0.0f};
  out.Add("case", Rgb(0xC0463A), Cylinder(r, 0.1f, 40), At({0.0f, r, 0.0f}, faceUp));
  out.Add("face", Rgb(0xFBF7EA), Cylinder(r * 0.86f, 0.12f, 40), At({0.0f, r, 0.0f}, faceUp));
  for (int i = 0; i < 12; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 12.0f;
    const float len = i % 3 == 0 ? 0.07f : 0.04f;
    out.Add("marks", Rgb(0x2A2A30), eng::RoundedBox({0.025f, len, 0.02f}, 0.008f, 1),
            At({r * 0.72f * std::sin(a), r + r * 0.72f * std::cos(a), 0.125f}, {0.0f, 0.0f, -glm::degrees(a)}));
  }
  // Ten past ten.
  out.Add("hands", Rgb(0x2A2A30), eng::RoundedBox({0.03f, 0.2f, 0.02f}, 0.01f, 1), At({0.0f, r, 0.135f}, {0.0f, 0.0f, 60.0f}) * At({0.0f, 0.09f, 0.0f}));
  out.Add("hands", Rgb(0x2A2A30), eng::RoundedBox({0.025f, 0.3f, 0.02f}, 0.01f, 1), At({0.0f, r, 0.15f}, {0.0f, 0.0f, -60.0f}) * At({0.0f, 0.13f, 0.0f}));
  out.Add("pin", Rgb(0xC0463A), eng::Ball(0.03f, 10, 6), At({0.0f, r, 0.16f}));
}

void Plant(PartBuilder& out) {
  out.Add("pot", Rgb(0xC8643A), Turned({{0.16f, 0.0f}, {0.22f, 0.34f}, {0.25f, 0.34f}, {0.25f, 0.4f}}));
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
  out.Add("spout", Rgb(0xF4F0E8),
          eng::Tube(eng::SmoothPath({{vec3(0.22f, 0.15f, 0.0f), 0.06f, 0.06f}, {vec3(0.38f, 0.24f, 0.0f), 0.04f, 0.04f},
                                     {vec3(0.46f, 0.38f, 0.0f), 0.03f, 0.03f}}, 4),
                    {.sides = 10, .end = eng::TubeEnd::Flat}));
  out.Add("handle", Rgb(0xF4F0E8), eng::Torus(0.12f, 0.03f, 20, 8), At({-0.3f, 0.22f, 0.0f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.3f}));
}

}  // namespace

const char* DecorationName(int kind) {
  if (kind < 0 || kind >= kDecorationKindCount) return "";
  return kNames[static_cast<std::size_t>(kind)];
}

models::ColoredParts BuildDecoration(int kind) {
  PartBuilder out;
  switch (kind) {
    case 0: FlowerVase(out); break;
    case 1: Lamp(out); break;
    case 2: Clock(out); break;
    case 3: Plant(out); break;
    case 4: Teapot(out); break;
    default:
      eng::Log::Error(fmt::format("BuildDecoration: no decoration {} (0 to {}); building the vase", kind, kDecorationKindCount - 1));
      FlowerVase(out);
  }
  return out.Finish();
}

}  // namespace content::cutfood_models
