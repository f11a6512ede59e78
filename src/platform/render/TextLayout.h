#pragma once
// Lays a text out in font pixels: rich-text tags, line breaks, alignment of
// each line within the block and the block around its anchor point. Pure
// measurement on the font's metrics, so a headless run lays out exactly what
// a window would show.
//
// Tags (when rich text is on): <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=red> (and the other usual colour names) ... </color>;
// <size=N> ... </size> with N in pixels; <b>, <i> are accepted and drawn
// plainly. Anything else in angle brackets is shown as written.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Anchor.h"

namespace eng::render {

class Font;

struct LaidGlyph {
  std::uint32_t codepoint = 0;
  int size = 0;             // pixel size of its run
  glm::vec2 pen{0.0f};      // its origin on the baseline, pixels, y up, from the anchor point
  float advance = 0.0f;
  glm::vec4 color{1.0f};    // the tag's colour when tagged
  bool tagged = false;      // false: drawn in the text's own colour
};

struct TextStyle {
  int fontSize = 16;
  float lineSpacing = 1.0f;
  Anchor anchor = Anchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  bool richText = true;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;  // only the characters the font can draw
  std::vector<float> lineWidths;
  glm::vec2 boxMin{0.0f};         // the block, pixels from the anchor point
  glm::vec2 boxMax{0.0f};
  glm::vec2 size() const { return boxMax - boxMin; }
};

void LayOutText(Font* font, std::string_view text, const TextStyle& style, TextLayout& out);

// One UTF-8 character from text at i (advancing i); U+FFFD for a bad byte.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& i);

// A colour written as "#RGB", "#RRGGBB", "#RRGGBBAA" or a name; false when it is neither.
bool ParseColor(std::string_view text, glm::vec4& out);

}  // namespace eng::render
