/*
 * Turns a string into positioned, coloured glyphs. LayOutText walks the text once, with ApplyTag
 * pushing and popping colours and sizes on a TagState and DecodeUtf8 reading the characters, and
 * sets the glyphs of each line from x = 0. Once the widths are known, a second pass aligns the
 * lines and gives them baselines, and a last one moves the block so that its anchor point is the
 * origin.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/render/Font.h"

namespace eng::render {

// The caller must pass i below s.size(). At least one byte is consumed on each call, so a loop
// over the text ends even on bad input.
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
  if (extra < 0 || b0 >= 0xF8) return 0xFFFD;
  // The mask keeps the payload bits of the lead byte. For C3 A9, extra is 1, the lead gives 3, and
  // 3 * 64 + 0x29 makes U+00E9.
  std::uint32_t cp = b0 & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k) {
    // A byte that does not continue the sequence is left unread, so the next call starts on it and
    // an ordinary letter after a cut sequence survives.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
  }
  return cp;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

struct NamedColor {
  const char* name;
  glm::vec4 value;
};
constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},           {"white", {1, 1, 1, 1}},          {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},           {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},          {"cyan", {0, 1, 1, 1}},           {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},         {"fuchsia", {1, 0, 1, 1}},        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},   {"orange", {1, 0.65f, 0, 1}},     {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}}, {"silver", {0.75f, 0.75f, 0.75f, 1}}, {"navy", {0, 0, 0.5f, 1}},
    {"teal", {0, 0.5f, 0.5f, 1}},      {"maroon", {0.5f, 0, 0, 1}},      {"olive", {0.5f, 0.5f, 0, 1}},
    {"lightblue", {0.68f, 0.85f, 0.9f, 1}}, {"darkblue", {0, 0, 0.63f, 1}},
};

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

// Writes to out only on success; the digits are all checked before the first component is set.
bool ParseColor(std::string_view text, glm::vec4& out) {
  text = Unquote(text);
  if (!text.empty() && text[0] == '#') {
    const std::string_view hex = text.substr(1);
    int digits[8];
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (std::size_t i = 0; i < hex.size(); ++i)
      if ((digits[i] = HexDigit(hex[i])) < 0) return false;
    // In the short form a digit stands for itself doubled, which is what times 17 does: "#F80"
    // gives 255, 136 and 0. A missing alpha counts as 1.
    if (hex.size() <= 4) {
      for (std::size_t i = 0; i < 4; ++i)
        out[static_cast<int>(i)] = i < hex.size() ? static_cast<float>(digits[i] * 17) / 255.0f : 1.0f;
    } else {
      for (std::size_t i = 0; i < 4; ++i)
        out[static_cast<int>(i)] =
            2 * i < hex.size() ? static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f : 1.0f;
    }
    return true;
  }
  for (const NamedColor& c : kNamedColors)
    if (EqualsNoCase(text, c.name)) {
      out = c.value;
      return true;
    }
  return false;
}

namespace {

// The state of the tags open at a point of the text.
struct TagState {
  // The innermost open tag is last, so closing one brings back the value around it. An empty stack
  // means the text's own colour or size applies.
  std::vector<glm::vec4> colors;
  std::vector<int> sizes;
};

// Applies the tag at text[i] == '<' and returns its length, or 0 when it is
// not one we know (then it is shown as text).
std::size_t ApplyTag(std::string_view text, std::size_t i, TagState& st) {
  const std::size_t close = text.find('>', i + 1);
  // A closing bracket more than 64 bytes away is not taken as the end of this tag.
  if (close == std::string_view::npos || close - i > 64) return 0;
  const std::string_view body = text.substr(i + 1, close - i - 1);
  // In "a < b <b>" the first bracket finds the far '>', but the body holds another '<', so the
  // first is shown as text and the second gets its own try.
  if (body.find('<') != std::string_view::npos) return 0;
  const std::size_t eq = body.find('=');
  const std::string_view name = body.substr(0, eq);
  const std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
  const std::size_t length = close - i + 1;
  if (EqualsNoCase(name, "color")) {
    glm::vec4 c;
    // The state changes only after the value has parsed, so a refused tag leaves no trace.
    if (!ParseColor(value, c)) return 0;
    st.colors.push_back(c);
    return length;
  }
  if (EqualsNoCase(name, "size")) {
    const std::string_view v = Unquote(value);
    int size = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), size);
    // The number must fill the whole value: "12px" stops at the p and is refused. Positive sizes
    // outside the font's range are clamped instead.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || size <= 0) return 0;
    st.sizes.push_back(std::clamp(size, Font::kMinSize, Font::kMaxSize));
    return length;
  }
  // The remaining tags take no value, so something like "<b=1>" stays visible.
  if (eq != std::string_view::npos) return 0;
  if (EqualsNoCase(name, "/color")) {
    // A closing tag with nothing open is still swallowed, but pops nothing.
    if (!st.colors.empty()) st.colors.pop_back();
    return length;
  }
  if (EqualsNoCase(name, "/size")) {
    if (!st.sizes.empty()) st.sizes.pop_back();
    return length;
  }
  if (EqualsNoCase(name, "b") || EqualsNoCase(name, "/b") || EqualsNoCase(name, "i") || EqualsNoCase(name, "/i"))
    return length;
  return 0;
}

struct LineInfo {
  // A line's glyphs run from here up to the next line's firstGlyph; equal indexes mean an empty
  // line.
  std::size_t firstGlyph = 0;
  float width = 0.0f;
  int largestSize = 0;
};

}  // namespace

void LayOutText(Font* font, std::string_view text, const TextStyle& style, TextLayout& out) {
  // The result is reset first, so a TextLayout can be reused, and a null font leaves it empty.
  out.glyphs.clear();
  out.lineWidths.clear();
  out.boxMin = out.boxMax = glm::vec2(0.0f);
  if (!font) return;
  const int baseSize = std::clamp(style.fontSize, Font::kMinSize, Font::kMaxSize);
  TagState tags;
  std::vector<LineInfo> lines(1);
  float penX = 0.0f;
  for (std::size_t i = 0; i < text.size();) {
    const char ch = text[i];
    const int size = tags.sizes.empty() ? baseSize : tags.sizes.back();
    LineInfo& line = lines.back();
    line.largestSize = std::max(line.largestSize, size);  // an empty line still has the size set at it
    if (ch == '<' && style.richText) {
      // A length of zero falls through, and the '<' is then laid out like any other character.
      if (const std::size_t n = ApplyTag(text, i, tags)) {
        i += n;
        continue;
      }
    }
    if (ch == '\n') {
      line.width = penX;
      penX = 0.0f;
      ++i;
      LineInfo next;
      next.firstGlyph = out.glyphs.size();
      lines.push_back(next);
      continue;
    }
    if (ch == '\r') {
      ++i;
      continue;
    }
    const std::uint32_t cp = DecodeUtf8(text, i);
    const Font::Glyph& g = font->GetGlyph(cp, size);
    // A character the font does not provide takes no room and adds no glyph.
    if (!g.provided) continue;
    LaidGlyph lg;
    lg.codepoint = cp;
    lg.size = size;
    lg.pen = {penX, 0.0f};
    lg.advance = g.advance;
    if (!tags.colors.empty()) {
      lg.color = tags.colors.back();
      lg.tagged = true;
    }
    out.glyphs.push_back(lg);
    penX += g.advance;
  }
  lines.back().width = penX;

  // Stack the lines from the top of the block down.
  float blockWidth = 0.0f;
  for (const LineInfo& l : lines) blockWidth = std::max(blockWidth, l.width);
  float top = 0.0f;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const LineInfo& l = lines[li];
    const Font::LineMetrics& m = font->GetLine(l.largestSize);
    // The y axis points up and the block starts at 0, so baselines go negative as lines are
    // stacked.
    const float baseline = top - m.ascent;
    const float shift = style.alignment == TextAlignment::Left     ? 0.0f
                        : style.alignment == TextAlignment::Center ? (blockWidth - l.width) * 0.5f
                                                                   : blockWidth - l.width;
    const std::size_t end = li + 1 < lines.size() ? lines[li + 1].firstGlyph : out.glyphs.size();
    for (std::size_t g = l.firstGlyph; g < end; ++g) {
      out.glyphs[g].pen.x += shift;
      out.glyphs[g].pen.y = baseline;
    }
    out.lineWidths.push_back(l.width);
    top -= m.lineSkip * style.lineSpacing;
  }
  const float blockHeight = -top;
  // Fraction (0, 0) is the block's lower-left corner and (1, 1) its upper-right. For a 100x40
  // block, (0.5, 0.5) gives (50, -20), which is then subtracted from the pens and the box.
  const glm::vec2 anchorPoint = glm::vec2(0.0f, -blockHeight) + AnchorFraction(style.anchor) * glm::vec2(blockWidth, blockHeight);
  for (LaidGlyph& g : out.glyphs) g.pen -= anchorPoint;
  out.boxMin = glm::vec2(0.0f, -blockHeight) - anchorPoint;
  out.boxMax = glm::vec2(blockWidth, 0.0f) - anchorPoint;
}

}  // namespace eng::render
