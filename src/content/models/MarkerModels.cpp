// Felt pens: the chunky capped marker, the uncapped marker with its wedge
// tip, the flat highlighter and the thin felt-tip.
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/PenShapes.h"
#include "platform/geometry/Lathe.h"
#include "platform/geometry/RectSection.h"

namespace content::models::pens {

using eng::Lathe;
using eng::RectSection;

void Marker(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  const float capTop = 0.5f;
  Turned(out, "cap", look.cap,
         {{r * 0.55f, 0.0f}, {r * 0.85f, 0.015f}, {r * 1.0f, 0.05f}, {r * 1.0f, capTop - 0.02f},
          {r * 0.95f, capTop}});
  // The moulded clip is part of the cap.
  Clip(out, look.cap, r, capTop - 0.03f, 0.34f);
  Turned(out, "body", look.body, {{r * 0.9f, capTop - 0.005f}, {r * 0.93f, capTop + 0.04f}, {r * 0.93f, len - 0.1f}});
  // A thin band in the ink's colour round the white barrel.
  Turned(out, "label", look.accent, {{r * 0.94f, 0.9f}, {r * 0.94f, 0.96f}});
  Turned(out, "plug", look.cap, {{r * 0.9f, len - 0.105f}, {r * 0.9f, len - 0.025f}, {r * 0.7f, len}});
}

void ChiselMarker(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  // The felt wedge: thin across z at the point, square where it leaves the pen.
  out.Add("felt", look.tip, RectSection({{0.0f, 0.032f, 0.005f}, {0.12f, 0.036f, 0.036f}}));
  Turned(out, "collar", look.trim, {{0.04f, 0.1f}, {0.06f, 0.13f}, {r * 0.8f, 0.2f}, {r * 0.82f, 0.22f}});
  const float capFrom = len - 0.45f;
  Turned(out, "body", look.body, {{r * 0.82f, 0.215f}, {r * 0.9f, 0.27f}, {r * 0.9f, capFrom}});
  Turned(out, "cap", look.cap, {{r, capFrom}, {r, len - 0.05f}, {r * 0.8f, len - 0.01f}, {r * 0.6f, len}});
  Clip(out, look.cap, r, len - 0.06f, 0.34f);
}

void Highlighter(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  // Oval across: full width along x, flatter towards the camera.
  const float flat = 0.6f;
  const float capTop = 0.46f;
  out.Add("cap", look.cap,
          Lathe({{r * 0.55f, 0.0f}, {r * 0.85f, 0.03f}, {r * 1.0f, 0.08f}, {r * 1.0f, capTop - 0.015f},
                 {r * 0.96f, capTop}},
                kRoundSides, 0.0f, 1.0f, flat));
  Clip(out, look.cap, r * flat, capTop - 0.03f, 0.3f);
  out.Add("body", look.body,
          Lathe({{r * 0.94f, capTop - 0.005f}, {r * 0.94f, len - 0.08f}, {r * 0.86f, len - 0.02f}, {r * 0.7f, len}},
                kRoundSides, 0.0f, 1.0f, flat));
  // A dark window band where the ink level shows.
  out.Add("window", look.accent, Lathe({{r * 0.95f, 0.95f}, {r * 0.95f, 1.0f}}, kRoundSides, 0.0f, 1.0f, flat));
}

void FeltTip(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  Turned(out, "felt", look.tip, {{0.0f, 0.0f}, {0.008f, 0.006f}, {0.016f, 0.05f}, {0.018f, 0.085f}}, 16);
  Turned(out, "nose", look.trim, {{0.018f, 0.075f}, {0.03f, 0.1f}, {r * 0.85f, 0.2f}, {r * 0.88f, 0.21f}});
  const float capFrom = len - 0.42f;
  Turned(out, "body", look.body, {{r * 0.88f, 0.205f}, {r * 0.9f, 0.23f}, {r * 0.9f, capFrom}});
  Turned(out, "cap", look.cap, {{r, capFrom}, {r, len - 0.04f}, {r * 0.85f, len - 0.01f}, {r * 0.6f, len}});
  // A white ring at the cap's mouth, as felt-tip sets have.
  Turned(out, "ring", look.trim, {{r * 1.02f, capFrom}, {r * 1.02f, capFrom + 0.04f}});
  Clip(out, look.cap, r, len - 0.05f, 0.3f);
}

}  // namespace content::models::pens
