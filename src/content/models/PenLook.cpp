/*
 * Turns a kind number into a complete look by copying one row of a constant table. The row's
 * position is the kind, so moving a row changes which pen a number gives. Colours stay packed as
 * hex numbers in the table and become opaque float vectors when a PenLook is constructed.
 * BuildPenMesh then picks a shape function by the family, and that function reads the colours and
 * sizes.
 */
#include "content/models/PenLook.h"

#include <fmt/format.h>

#include "content/models/Rgb.h"
#include "platform/engine/Log.h"

namespace content::models {

namespace {

// The table fills these fields by position, so their order must match its columns; two swapped
// colours would still compile. The array has a fixed size: a row too many fails to compile, while
// a missing one leaves a zeroed entry at the end with a null name and no size.
struct Row {
  const char* name;
  PenFamily family;
  // Packed with red in the high byte, then green, then blue. The yellow pencil's body 0xF7C21B is
  // 247, 194, 27, which Rgb turns into about 0.97, 0.76, 0.11 with alpha 1.
  unsigned body, tip, cap, trim, accent;
  float length, thickness;
};

// Changing one of these recolours each row that names it, but not a row that spells out the same
// number, as ballpoint_blue does with its tip 0xC9CED6, equal to kSilver.
constexpr unsigned kGraphite = 0x3A3B40, kWood = 0xE9C48C, kSilver = 0xC9CED6, kGold = 0xE2B54A;

// clang-format off
constexpr Row kRows[kPenKindCount] = {
    {"pencil_yellow",            PenFamily::WoodPencil,       0xF7C21B, kGraphite, 0xF28FA2, kSilver,  kWood,    1.75f, 0.13f},
    {"pencil_black",             PenFamily::WoodPencil,       0x26272C, kGraphite, 0xE5483A, kGold,    kWood,    1.70f, 0.13f},
    {"colour_pencil_red",        PenFamily::ColourPencil,     0xD9262F, 0xD9262F,  0x7C1016, kGold,    kWood,    1.60f, 0.12f},
    {"colour_pencil_blue",       PenFamily::ColourPencil,     0x2A63D2, 0x2A63D2,  0x14306C, kGold,    kWood,    1.60f, 0.12f},
    {"carpenter_pencil_red",     PenFamily::CarpenterPencil,  0xC8302B, kGraphite, 0x1E1E22, kSilver,  kWood,    1.50f, 0.20f},
    {"pencil_rainbow",           PenFamily::RainbowPencil,    0xE8383D, kGraphite, 0x8A4FD8, kSilver,  kWood,    1.65f, 0.13f},
    {"ballpoint_blue",           PenFamily::StickBallpoint,   0xE6EDF5, 0xC9CED6,  0x1F4FC0, 0x1F4FC0, 0x1F4FC0, 1.60f, 0.12f},
    {"ballpoint_red_click",      PenFamily::ClickBallpoint,   0xD8333B, kSilver,   0xF2F2F2, kSilver,  0x2E2F33, 1.60f, 0.13f},
    {"ballpoint_black_click",    PenFamily::ClickBallpoint,   0x2A2B30, kGold,     kGold,    kGold,    0x8A9099, 1.65f, 0.13f},
    {"fountain_pen_black",       PenFamily::FountainPen,      0x1D1D22, kGold,     0x1D1D22, kGold,    0x33343A, 1.75f, 0.16f},
    {"fountain_pen_burgundy",    PenFamily::FountainPen,      0x7B1E33, kSilver,   0x7B1E33, kSilver,  0x2A2A2E, 1.75f, 0.16f},
    {"marker_black",             PenFamily::Marker,           0xF3F3EE, 0x202024,  0x202024, 0x202024, 0x202024, 1.55f, 0.22f},
    {"marker_red",               PenFamily::Marker,           0xF3F3EE, 0xE0302F,  0xE0302F, 0xE0302F, 0xE0302F, 1.55f, 0.22f},
    {"marker_blue_chisel",       PenFamily::ChiselMarker,     0x3A6BE0, 0x18307E,  0x18307E, 0xF3F3EE, 0x18307E, 1.50f, 0.23f},
    {"highlighter_yellow",       PenFamily::Highlighter,      0xF9EF2E, 0xF9EF2E,  0xE2C800, 0xE2C800, 0x3C3C40, 1.50f, 0.24f},
    {"highlighter_pink",         PenFamily::Highlighter,      0xFF5FB2, 0xFF5FB2,  0xE0338C, 0xE0338C, 0x3C3C40, 1.50f, 0.24f},
    {"highlighter_green",        PenFamily::Highlighter,      0x5BE266, 0x5BE266,  0x2FB63C, 0x2FB63C, 0x3C3C40, 1.50f, 0.24f},
    {"crayon_red",               PenFamily::Crayon,           0xF07068, 0xE0302C,  0xE0302C, 0x7A1010, 0x7A1010, 1.45f, 0.16f},
    {"crayon_blue",              PenFamily::Crayon,           0x7FA4F4, 0x2E5FE0,  0x2E5FE0, 0x142E78, 0x142E78, 1.45f, 0.16f},
    {"crayon_green",             PenFamily::Crayon,           0x86D690, 0x2FAE45,  0x2FAE45, 0x14561E, 0x14561E, 1.45f, 0.16f},
    {"felt_tip_orange",          PenFamily::FeltTip,          0xFF8A1E, 0xFF7A00,  0xFF8A1E, 0xF7F7F2, 0xF7F7F2, 1.55f, 0.11f},
    {"felt_tip_purple",          PenFamily::FeltTip,          0x8E45D8, 0x7A2FC8,  0x8E45D8, 0xF7F7F2, 0xF7F7F2, 1.55f, 0.11f},
    {"mechanical_pencil_blue",   PenFamily::MechanicalPencil, 0x3D8EE0, kGraphite, kSilver,  kSilver,  0x283848, 1.70f, 0.13f},
    {"mechanical_pencil_silver", PenFamily::MechanicalPencil, 0xB9BFC7, kGraphite, 0x404449, 0x404449, 0x18191C, 1.70f, 0.13f},
    {"quill_white",              PenFamily::Quill,            0xEAE1CD, 0x2B2B30,  0xD9C9A0, 0xB9A57A, 0xD8D2C4, 1.85f, 0.24f},
    {"chalk_white",              PenFamily::Chalk,            0xF4F4EF, 0xF4F4EF,  0xF4F4EF, 0xF4F4EF, 0xF4F4EF, 1.40f, 0.17f},
    {"chalk_yellow",             PenFamily::Chalk,            0xF7E27A, 0xF7E27A,  0xF7E27A, 0xF7E27A, 0xF7E27A, 1.40f, 0.17f},
    {"paintbrush_red",           PenFamily::Paintbrush,       0xC8352D, 0x2F6BD9,  0xC8352D, kSilver,  0x6B4631, 1.85f, 0.14f},
    {"dip_pen_green",            PenFamily::DipPen,           0x2E7D50, kSilver,   kGold,    kGold,    0xC9A570, 1.75f, 0.13f},
    {"gel_pen_pink",             PenFamily::GelPen,           0xFF8FC9, kSilver,   0xFF4FA3, 0xFFFFFF, 0xFF4FA3, 1.60f, 0.13f},
};
// clang-format on

}  // namespace

PenLook::PenLook(int kind) {
  // Must come before the table is indexed. Kind 30, one past the end, is logged and shown as
  // pencil_yellow.
  if (!IsKind(kind)) {
    eng::Log::Error(fmt::format("PenLook: no pen kind {} (kinds are 0 to {}); showing kind 0", kind, kPenKindCount - 1));
    kind = 0;
  }
  const Row& r = kRows[kind];
  // Points at a string literal, so it outlives this object and needs no freeing.
  name = r.name;
  family = r.family;
  // What a colour paints depends on the family: the cap colour is the eraser on a WoodPencil but
  // the printed band on a CarpenterPencil, and RainbowPencil ignores the body colour in favour of
  // its own six stripes.
  body = Rgb(r.body);
  tip = Rgb(r.tip);
  cap = Rgb(r.cap);
  trim = Rgb(r.trim);
  accent = Rgb(r.accent);
  length = r.length;
  thickness = r.thickness;
}

}  // namespace content::models
