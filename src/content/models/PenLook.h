#pragma once
// What each of the 30 pen kinds looks like: its family (which decides the
// shape: a sharpened hexagonal pencil, a chunky capped marker, a crayon in its
// paper wrapper ...), its colours and its size. Kind numbers are the game's
// pen kinds DROP_0 .. DROP_29.
#include <glm/vec4.hpp>

namespace content::models {

inline constexpr int kPenKindCount = 30;

enum class PenFamily {
  WoodPencil,        // hexagonal, sharpened, metal ferrule and eraser
  ColourPencil,      // round, lead in the body's colour, dipped end
  CarpenterPencil,   // flat rectangular, knife-cut wedge
  RainbowPencil,     // hexagonal in rings of six colours
  StickBallpoint,    // hexagonal barrel, cap with clip on the point
  ClickBallpoint,    // round, rubber grip, push button and clip
  FountainPen,       // nib, section, posted cap with clip and bands
  Marker,            // chunky, white barrel, coloured cap and label band
  ChiselMarker,      // chunky, uncapped, wedge felt tip, posted cap
  Highlighter,       // flat oval body, capped
  Crayon,            // wax stick in a paper wrapper with bands
  FeltTip,           // thin, pointed felt tip, posted cap
  MechanicalPencil,  // metal cone and lead pipe, ribbed grip, clip
  Quill,             // feather vane on a shaft, cut nib
  Chalk,             // plain worn stick
  Paintbrush,        // painted bristles, crimped ferrule, long handle
  DipPen,            // steel nib on a tapered holder with a cork grip
  GelPen,            // round, sparkles, posted cap
};

struct PenLook {
  // The look of a kind; kinds outside 0..29 log an error and give kind 0's.
  explicit PenLook(int kind);

  const char* name;     // "pencil_yellow", "marker_red" ...
  PenFamily family;
  glm::vec4 body;       // the barrel, the paint, the wax, the wrapper
  glm::vec4 tip;        // what writes: graphite, ink, wax, felt, nib
  glm::vec4 cap;        // cap, eraser, button or end
  glm::vec4 trim;       // clip, ferrule, bands, metal parts
  glm::vec4 accent;     // wood, grip, label, wrapper bands, bristles
  float length;         // along y
  float thickness;      // widest across the axis

  static bool IsKind(int kind) { return kind >= 0 && kind < kPenKindCount; }
};

}  // namespace content::models
