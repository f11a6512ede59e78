#pragma once
// Glyph pictures of one font, rasterised on demand at the pixel size they are
// drawn at and packed row by row into atlas pages (white, with coverage in
// alpha), so a screen of text draws from one texture.
#include <cstdint>
#include <memory>
#include <unordered_map>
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
  const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

 private:
  AtlasGlyph Rasterise(std::uint32_t codepoint, int pixelSize);
  bool Reserve(int w, int h, int& x, int& y);

  Font& font_;
  int pageSize_;
  std::vector<std::shared_ptr<Texture>> pages_;
  int penX_ = 0, penY_ = 0, shelfHeight_ = 0;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace eng::render
