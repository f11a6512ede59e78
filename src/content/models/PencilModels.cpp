// Pencils: wooden ones sharpened to a cone, the flat carpenter's pencil, and
// the mechanical pencil with its metal point.
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/PenShapes.h"
#include "content/models/Rgb.h"
#include "platform/geometry/RectSection.h"

namespace content::models::pens {

using eng::RectSection;

namespace {

// Graphite point and the sharpened wood around it, up to where the paint starts.
float SharpenedPoint(PartBuilder& out, const PenLook& look, float radius, float leadRadius) {
  const float leadTop = 0.05f, coneTop = 0.26f;
  Turned(out, "lead", look.tip, {{0.0f, 0.0f}, {leadRadius * 0.55f, 0.012f}, {leadRadius, leadTop}});
  // The cone reaches a little past the flats of a hexagon, as a real
  // sharpener leaves it: the paint ends in scallops.
  Turned(out, "wood", look.accent, {{leadRadius, leadTop}, {radius * 0.97f, coneTop}});
  return coneTop - 0.006f;
}

}  // namespace

void WoodPencil(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  const float paintFrom = SharpenedPoint(out, look, r, 0.017f);
  const float ferruleFrom = len - 0.2f;
  // Six sides, a corner towards the camera.
  Turned(out, "body", look.body, {{r, paintFrom}, {r, ferruleFrom}}, 6, 30.0f);
  // The crimped metal sleeve with two grooves.
  const float f = ferruleFrom;
  Turned(out, "ferrule", look.trim,
         {{r * 0.97f, f}, {r * 1.02f, f + 0.01f}, {r * 1.02f, f + 0.035f}, {r * 0.95f, f + 0.042f},
          {r * 1.02f, f + 0.05f}, {r * 1.02f, f + 0.075f}, {r * 0.95f, f + 0.082f}, {r * 1.02f, f + 0.09f},
          {r * 1.02f, f + 0.11f}, {r * 0.92f, f + 0.12f}});
  Turned(out, "eraser", look.cap,
         {{r * 0.88f, f + 0.115f}, {r * 0.88f, len - 0.03f}, {r * 0.78f, len - 0.008f}, {r * 0.55f, len}});
}

void ColourPencil(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  const float paintFrom = SharpenedPoint(out, look, r, 0.022f);
  Turned(out, "body", look.body, {{r, paintFrom}, {r, len - 0.07f}});
  // A gold foil ring below the dipped end.
  Turned(out, "band", look.trim, {{r * 1.01f, len - 0.2f}, {r * 1.01f, len - 0.17f}});
  Turned(out, "end", look.cap, {{r, len - 0.07f}, {r, len - 0.004f}, {r * 0.9f, len}});
}

void CarpenterPencil(PartBuilder& out, const PenLook& look) {
  const float hx = look.thickness * 0.5f, hz = hx * 0.42f, len = look.length;
  // A wide flat lead in a knife-cut wedge of wood.
  out.Add("lead", look.tip, RectSection({{0.0f, hx * 0.32f, hz * 0.25f}, {0.08f, hx * 0.4f, hz * 0.35f}}));
  out.Add("wood", look.accent, RectSection({{0.07f, hx * 0.45f, hz * 0.4f}, {0.32f, hx * 0.985f, hz * 0.985f}}));
  out.Add("body", look.body, RectSection({{0.31f, hx, hz}, {len - 0.005f, hx, hz}}));
  // The cut end shows wood.
  out.Add("end", look.accent, RectSection({{len - 0.006f, hx * 0.98f, hz * 0.98f}, {len, hx * 0.98f, hz * 0.98f}}));
  // A printed band near the end.
  out.Add("band", look.cap, RectSection({{len - 0.3f, hx * 1.01f, hz * 1.04f}, {len - 0.22f, hx * 1.01f, hz * 1.04f}}));
}

void RainbowPencil(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  const float paintFrom = SharpenedPoint(out, look, r, 0.017f);
  static const unsigned kStripes[] = {0xE8383D, 0xF7902A, 0xF7D32A, 0x3DBE5A, 0x2F7DE0, 0x8A4FD8};
  const float end = len - 0.05f, step = (end - paintFrom) / 6.0f;
  for (int i = 0; i < 6; ++i) {
    const float y0 = paintFrom + step * static_cast<float>(i);
    Turned(out, "stripe_" + std::to_string(i), Rgb(kStripes[i]), {{r, y0}, {r, y0 + step}}, 6, 30.0f);
  }
  Turned(out, "end", look.accent, {{r * 0.9f, end}, {r * 0.9f, len - 0.01f}, {r * 0.75f, len}});
}

void MechanicalPencil(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  Turned(out, "lead", look.tip, {{0.0f, 0.0f}, {0.005f, 0.002f}, {0.006f, 0.06f}}, 12);
  // The thin pipe and the cone of the point.
  Turned(out, "metal", look.trim,
         {{0.011f, 0.05f}, {0.011f, 0.11f}, {0.016f, 0.115f}, {0.05f, 0.24f}, {0.052f, 0.25f}});
  // The ribbed rubber grip.
  Profile grip{{0.05f, 0.245f}};
  for (int i = 0; i < 9; ++i) {
    const float y = 0.27f + 0.034f * static_cast<float>(i);
    grip.push_back({r * 0.9f, y});
    grip.push_back({r * 0.97f, y + 0.012f});
    grip.push_back({r * 0.97f, y + 0.022f});
  }
  grip.push_back({r * 0.9f, 0.6f});
  Turned(out, "grip", look.accent, grip);
  Turned(out, "body", look.body, {{r * 0.9f, 0.6f}, {r, 0.64f}, {r, len - 0.21f}, {r * 0.92f, len - 0.2f}});
  // The metal top with the push cap.
  Turned(out, "top", look.trim, {{r * 0.8f, len - 0.205f}, {r * 0.8f, len - 0.07f}, {r * 0.7f, len - 0.065f}});
  Turned(out, "button", look.cap, {{r * 0.62f, len - 0.07f}, {r * 0.62f, len - 0.015f}, {r * 0.45f, len}});
  Clip(out, look.trim, r, len - 0.09f, 0.42f);
}

}  // namespace content::models::pens
