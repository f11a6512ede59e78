// Tools from the art box and the classroom: crayons, chalk, a paintbrush
// and a feather quill.
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/PenShapes.h"
#include "platform/geometry/Prism.h"
#include "platform/geometry/Tube.h"

namespace content::models::pens {

using eng::Tube;
using eng::TubeEnd;
using eng::Prism;

void Crayon(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  // The blunt wax point and the stick, which shows at the bottom end too.
  Turned(out, "wax", look.tip,
         {{0.012f, 0.0f}, {0.03f, 0.015f}, {r * 0.85f, 0.12f}, {r * 0.92f, 0.17f}, {r * 0.92f, len - 0.01f},
          {r * 0.88f, len}});
  // The paper wrapper with its printed bands.
  const float from = 0.22f, to = len - 0.09f;
  Turned(out, "wrapper", look.body, {{r, from}, {r, to}});
  const float bands[][2] = {{from + 0.05f, from + 0.07f}, {from + 0.09f, from + 0.1f},
                            {to - 0.1f, to - 0.09f},     {to - 0.07f, to - 0.05f}};
  for (const auto& b : bands) Turned(out, "bands", look.accent, {{r * 1.012f, b[0]}, {r * 1.012f, b[1]}});
  // The name label: a dark oval window in the middle of the wrapper.
  const float mid = (from + to) * 0.5f;
  Turned(out, "bands", look.accent, {{r * 1.012f, mid - 0.12f}, {r * 1.012f, mid - 0.11f}});
  Turned(out, "bands", look.accent, {{r * 1.012f, mid + 0.11f}, {r * 1.012f, mid + 0.12f}});
}

void Chalk(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  // Slightly tapered, the writing end worn round.
  Turned(out, "chalk", look.body,
         {{0.0f, 0.0f}, {r * 0.5f, 0.008f}, {r * 0.8f, 0.03f}, {r * 0.92f, 0.07f}, {r * 0.95f, 0.12f},
          {r, len - 0.04f}, {r * 0.9f, len - 0.008f}, {r * 0.7f, len}},
         18);
}

void Paintbrush(PartBuilder& out, const PenLook& look) {
  const float r = look.thickness * 0.5f, len = look.length;
  // Bristles dipped in paint, the paint at the point.
  Turned(out, "paint", look.tip, {{0.0f, 0.0f}, {0.014f, 0.03f}, {0.036f, 0.12f}}, 20);
  Turned(out, "bristles", look.accent,
         {{0.036f, 0.12f}, {0.056f, 0.2f}, {0.06f, 0.26f}, {0.05f, 0.31f}}, 20);
  // The crimped ferrule.
  Turned(out, "ferrule", look.trim,
         {{0.046f, 0.3f}, {0.05f, 0.31f}, {0.05f, 0.37f}, {0.046f, 0.38f}, {0.046f, 0.395f}, {0.051f, 0.405f},
          {0.053f, 0.52f}, {0.05f, 0.53f}});
  // The handle: thickest a little behind the ferrule, thin to the end.
  Turned(out, "handle", look.body,
         {{0.05f, 0.525f}, {r * 0.9f, 0.7f}, {r, 0.85f}, {r * 0.7f, len - 0.35f}, {r * 0.45f, len - 0.04f},
          {r * 0.3f, len}});
}

void Quill(PartBuilder& out, const PenLook& look) {
  const float len = look.length, half = look.thickness * 0.5f;
  // The cut point, dark with ink, then the bare quill.
  Turned(out, "nib", look.tip, {{0.0f, 0.0f}, {0.006f, 0.01f}, {0.016f, 0.09f}}, 14);
  Turned(out, "quill", look.cap, {{0.016f, 0.09f}, {0.02f, 0.2f}, {0.02f, 0.45f}}, 14);
  // The vane: a long leaf, wider on one side, with notches along its edges.
  const float from = 0.42f, to = len;
  std::vector<glm::vec2> outline;
  const int steps = 16;
  for (int i = 0; i <= steps; ++i) {  // right edge, bottom to top
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float w = half * std::sin(3.14159265f * std::pow(t, 0.8f)) * (i % 4 == 2 ? 0.88f : 1.0f);
    outline.push_back({0.012f + w, from + (to - from) * t});
  }
  for (int i = steps - 1; i >= 1; --i) {  // left edge, top to bottom, narrower
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float w = half * 0.7f * std::sin(3.14159265f * std::pow(t, 0.8f)) * (i % 4 == 1 ? 0.85f : 1.0f);
    outline.push_back({-0.012f - w, from + (to - from) * t});
  }
  // Shifted so the widest side stays within the pen's thickness.
  const float shift = -half * 0.15f;
  out.Add("vane", look.body, Prism(outline, 0.012f), glm::translate(glm::mat4(1.0f), {shift, 0.0f, 0.0f}));
  // The shaft runs up the middle of the vane, thinning to nothing.
  out.Add("shaft", look.trim,
          Tube({{{0.0f, 0.44f, 0.0f}, 0.014f, 0.014f}, {{0.0f, 0.9f, 0.0f}, 0.011f, 0.011f},
                {{0.0f, len - 0.06f, 0.0f}, 0.004f, 0.004f}},
               {10, 0.0f, {1.0f, 0.0f, 0.0f}, TubeEnd::Flat, TubeEnd::Round, 3, 0.0f, 0.0f}));
}

}  // namespace content::models::pens
