/*
 * Turns a skin number into names, a style and colours by copying one row of a constant table into
 * the public fields. The colours stand in the table as packed hex numbers and go through Rgb on
 * the way out.
 */
#include "content/models/HandSkinLook.h"

#include <fmt/format.h>

#include "content/models/Rgb.h"
#include "platform/engine/Log.h"

namespace content::models {

namespace {

// A row's position in kRows is its skin number, so reordering rows changes which look each number
// gives.
struct Row {
  const char* name;
  HandStyle style;
  unsigned palm, fingers, thumb, cuff, pattern, detail;
};

// clang-format off
constexpr Row kRows[kHandSkinCount] = {
    {"bare",          HandStyle::Bare,   0xF2C29E, 0xF2C29E, 0xF2C29E, 0x8DB6E8, 0xF7F7F2, 0xF8DCD0},
    {"red_glove",     HandStyle::Glove,  0xD8282E, 0xD8282E, 0xD8282E, 0xF6F6F2, 0xF6F6F2, 0xF6F6F2},
    {"blue_mitten",   HandStyle::Mitten, 0x2F6FD6, 0x2F6FD6, 0x2F6FD6, 0xF7F7F7, 0xF7F7F7, 0xF7F7F7},
    {"robot",         HandStyle::Robot,  0xA9B1BC, 0xC5CCD5, 0xC5CCD5, 0x6B737E, 0x3A3F47, 0x39E0F0},
    {"golden",        HandStyle::Golden, 0xF2C23A, 0xF2C23A, 0xF2C23A, 0xB8860B, 0xB8860B, 0xE0203A},
    {"zebra",         HandStyle::Zebra,  0xF7F7F4, 0xF7F7F4, 0xF7F7F4, 0x1B1B1E, 0x1B1B1E, 0x1B1B1E},
    {"boxing_glove",  HandStyle::Boxing, 0xE0262B, 0xE0262B, 0xE0262B, 0xF7F7F2, 0xB01C20, 0xF7F7F2},
    {"wizard",        HandStyle::Wizard, 0x6A3FB8, 0x6A3FB8, 0x6A3FB8, 0x23286B, 0xFFD23A, 0xFFD23A},
};
// clang-format on

}  // namespace

HandSkinLook::HandSkinLook(int skin) {
  if (!IsSkin(skin)) {
    eng::Log::Error(fmt::format("HandSkinLook: no skin {} (skins are 0 to {}); showing skin 0", skin, kHandSkinCount - 1));
    skin = 0;
  }
  // Indexing has no check of its own, so the fallback must come first: skin 8 or -1 reads row 0
  // here.
  const Row& r = kRows[skin];
  // Copies only the pointer, which stays valid because the names are string literals.
  name = r.name;
  style = r.style;
  palm = Rgb(r.palm);
  fingers = Rgb(r.fingers);
  thumb = Rgb(r.thumb);
  cuff = Rgb(r.cuff);
  pattern = Rgb(r.pattern);
  detail = Rgb(r.detail);
}

}  // namespace content::models
