#pragma once
// Glyph pictures of one font, rasterised on demand at the pixel size they are
// drawn at and packed row by row into atlas pages (white, with coverage in
// alpha), so a screen of text draws from one texture.
//
// The first time a pixel size is asked for, the common characters (the
// Latin letters, digits and signs the game writes) are laid out at that size
// together, so the page goes up once with them: a count that goes up or a
// line that appears later finds its glyphs there instead of sending rows to
// the GPU in the middle of a game. Other characters (another language's
// font) are laid out as they first appear.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Texture.h"

namespace eng::render {

class Font;

struct AtlasGlyph {
  int page = -1;            // -1: nothing to draw (a space, a missing glyph)
  glm::vec2 uvMin{0.0f};    // top-left in the page (v down)
  glm::vec2 uvMax{0.0f};
  glm::vec2 offset{0.0f};   // top-left corner from the pen on the baseline, pixels, y up
  glm::vec2 size{0.0f};     // pixels
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(Font& font, int pageSize = 1024);

  const AtlasGlyph& Get(std::uint32_t codepoint, int pixelSize);
  // The characters laid out together at each new size (printable ASCII
  // unless set); sizes above kLargestPrepared lay out only what is asked.
  void SetCommonCharacters(std::u32string characters) { common_ = std::move(characters); }
  static constexpr int kLargestPrepared = 96;
  const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }
  // Characters that had no picture are looked up again (a fallback font came).
  void ForgetMissing();

 private:
  AtlasGlyph Rasterise(std::uint32_t codepoint, int pixelSize);
  bool Reserve(int w, int h, int& x, int& y);

  Font& font_;
  int pageSize_;
  std::vector<std::shared_ptr<Texture>> pages_;
  int penX_ = 0, penY_ = 0, shelfHeight_ = 0;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::u32string common_;
  std::unordered_set<int> sizesPrepared_;
};

}  // namespace eng::render
