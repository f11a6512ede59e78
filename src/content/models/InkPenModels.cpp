// Pens that write with ink: the capped stick ballpoint, the click pen, the
// fountain pen, the dip pen and the sparkly gel pen.
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/PenShapes.h"
#include "content/models/Rgb.h"
#include "platform/geometry/Ball.h"
#include "platform/geometry/Prism.h"
#include "platform/geometry/RoundedBox.h"

namespace content::models::pens {

using eng::Ball;
using eng::Prism;
using eng::RoundedBox;

namespace {

// A nib lying in the x-y plane, point at y = 0, `height` tall: the shield
// of a fountain pen (wide) or the long point of a dip pen (narrow).
eng::MeshData Nib(float width, float height) {
  const float w = width * 0.5f;
  return Prism({{0.0f, 0.0f},
                {w * 0.25f, height * 0.08f},
                {w * 0.75f, height * 0.35f},
                {w, height * 0.7f},
                {w * 0.95f, height},
                {-w * 0.95f, height},
                {-w, height * 0.7f},
                {-w * 0.75f, height * 0.35f},
                {-w * 0.25f, height * 0.08f}},
               0.012f);
}

// The nib's slit and breather hole, just in front of its camera side.
void NibSlit(PartBuilder& out, float height, const glm::vec4& ink) {
  out.Add("slit", ink, RoundedBox({0.006f, height * 0.5f, 0.006f}, 0.002f, 1),
          glm::translate(glm::mat4(1.0f), {0.0f, height * 0.3f, -0.005f}));
  out.Add("slit", ink, RoundedBox({0.018f, 0.018f, 0.006f}, 0.004f, 1),
          glm::translate(glm::mat4(1.0f), {0.0f, height * 0.58f, -0.005f}));
}

}  // namespace

void StickBallpoint(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  // Capped: the cap with its clip covers the point.
  const float capTop = 0.44f;
  Turned(out, "cap", look.cap,
         {{0.0f, 0.0f}, {r * 0.35f, 0.004f}, {r * 0.8f, 0.025f}, {r * 1.06f, 0.07f}, {r * 1.06f, capTop - 0.01f},
          {r * 1.0f, capTop}});
  Clip(out, look.cap, r * 1.06f, capTop - 0.02f, 0.3f);
  // The hexagonal barrel and the plug at its end, in the ink's colour.
  Turned(out, "body", look.body, {{r, capTop - 0.005f}, {r, len - 0.04f}}, 6, 30.0f);
  Turned(out, "plug", look.trim, {{r * 0.62f, len - 0.045f}, {r * 0.62f, len - 0.008f}, {r * 0.5f, len}});
}

void ClickBallpoint(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  Turned(out, "point", look.tip,
         {{0.0f, 0.0f}, {0.007f, 0.004f}, {0.014f, 0.03f}, {0.03f, 0.1f}, {0.034f, 0.11f}});
  Turned(out, "grip", look.accent,
         {{0.034f, 0.105f}, {r * 0.9f, 0.2f}, {r * 0.95f, 0.25f}, {r * 0.95f, 0.52f}, {r * 0.9f, 0.54f}});
  Turned(out, "body", look.body, {{r * 0.9f, 0.535f}, {r, 0.6f}, {r, len - 0.2f}, {r * 0.9f, len - 0.13f}});
  Turned(out, "collar", look.trim, {{r * 0.9f, len - 0.135f}, {r * 0.9f, len - 0.1f}, {r * 0.8f, len - 0.09f}});
  Turned(out, "button", look.cap, {{r * 0.45f, len - 0.095f}, {r * 0.45f, len - 0.012f}, {r * 0.35f, len}});
  Clip(out, look.trim, r * 0.9f, len - 0.11f, 0.5f);
}

void FountainPen(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  const float nibHeight = 0.24f;
  out.Add("nib", look.tip, Nib(0.1f, nibHeight));
  NibSlit(out, nibHeight, look.accent);
  // The section the fingers hold, then a band and the barrel.
  Turned(out, "section", look.accent, {{0.03f, 0.17f}, {0.05f, 0.2f}, {0.046f, 0.3f}, {r * 0.75f, 0.38f}});
  Turned(out, "band", look.trim, {{r * 0.8f, 0.375f}, {r * 0.8f, 0.41f}});
  const float capFrom = len - 0.62f;
  Turned(out, "body", look.body, {{r * 0.78f, 0.405f}, {r * 0.85f, 0.5f}, {r * 0.85f, capFrom}});
  // The cap posted on the back, with two bands and a ball clip.
  Turned(out, "cap", look.cap, {{r, capFrom}, {r, len - 0.09f}, {r * 0.85f, len - 0.025f}, {r * 0.55f, len}});
  Turned(out, "band", look.trim, {{r * 1.02f, capFrom}, {r * 1.02f, capFrom + 0.05f}});
  Turned(out, "band", look.trim, {{r * 1.02f, capFrom + 0.08f}, {r * 1.02f, capFrom + 0.095f}});
  Clip(out, look.trim, r, len - 0.06f, 0.42f, true);
}

void DipPen(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  const float nibHeight = 0.22f;
  out.Add("nib", look.tip, Nib(0.06f, nibHeight));
  NibSlit(out, nibHeight, Rgb(0x2A2B30));
  Turned(out, "grip", look.accent, {{0.028f, 0.17f}, {0.048f, 0.21f}, {0.055f, 0.3f}, {0.052f, 0.42f}, {0.045f, 0.45f}});
  Turned(out, "band", look.trim, {{0.048f, 0.445f}, {0.05f, 0.455f}, {0.05f, 0.49f}, {0.046f, 0.5f}});
  // A long holder, thickest a third of the way up, tapering to a point.
  Turned(out, "body", look.body,
         {{0.045f, 0.495f}, {r * 0.85f, 0.7f}, {r, 0.95f}, {r * 0.8f, len - 0.3f}, {r * 0.45f, len - 0.05f},
          {r * 0.3f, len - 0.015f}, {0.0f, len}});
}

void GelPen(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  Turned(out, "point", look.tip, {{0.0f, 0.0f}, {0.007f, 0.004f}, {0.012f, 0.04f}, {0.03f, 0.1f}});
  // A grip of soft rings.
  Profile grip{{0.03f, 0.095f}, {r * 0.85f, 0.15f}};
  for (int i = 0; i < 6; ++i) {
    const float y = 0.17f + 0.05f * static_cast<float>(i);
    grip.push_back({r * 0.85f, y});
    grip.push_back({r * 0.98f, y + 0.015f});
    grip.push_back({r * 0.98f, y + 0.03f});
    grip.push_back({r * 0.85f, y + 0.045f});
  }
  Turned(out, "grip", look.accent, grip);
  const float capFrom = len - 0.5f;
  Turned(out, "body", look.body, {{r * 0.85f, 0.46f}, {r * 0.92f, 0.49f}, {r * 0.92f, capFrom}});
  Turned(out, "cap", look.cap, {{r * 1.02f, capFrom}, {r * 1.02f, len - 0.06f}, {r * 0.85f, len - 0.015f}, {r * 0.5f, len}});
  Clip(out, look.trim, r * 1.02f, len - 0.05f, 0.36f);
  // Sparkles on the barrel: little white beads on a spiral.
  for (int i = 0; i < 9; ++i) {
    const float y = 0.55f + (capFrom - 0.6f) * static_cast<float>(i) / 8.0f;
    const float a = glm::radians(40.0f + 55.0f * static_cast<float>(i));
    const glm::vec3 at(r * 0.92f * std::cos(a), y, -r * 0.92f * std::sin(a));
    out.Add("sparkles", look.trim, Ball(0.014f, 8, 6), glm::translate(glm::mat4(1.0f), at));
  }
}

}  // namespace content::models::pens
