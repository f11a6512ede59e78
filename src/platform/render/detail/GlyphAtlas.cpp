/*
 * Turns characters into white pictures with coverage in alpha and packs them into shared texture
 * pages. Get looks a glyph up by character and pixel size; on a miss Rasterise draws it with
 * SDL_ttf, trims it to its ink and asks Reserve for a place. Glyphs without a picture are stored
 * too, so they are not tried again until ForgetMissing drops them.
 */
#include "platform/render/detail/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/render/Font.h"

namespace eng::render {

namespace {
constexpr int kPadding = 1;  // keeps filtering from picking up a neighbour
}

GlyphAtlas::GlyphAtlas(Font& font, int pageSize) : font_(font), pageSize_(pageSize) {
  for (char32_t c = 0x20; c < 0x7f; ++c) common_.push_back(c);
}

const AtlasGlyph& GlyphAtlas::Get(std::uint32_t cp, int pixelSize) {
  // The size fills the upper 32 bits and the character the lower, so the same letter at two sizes
  // has two entries.
  const auto keyOf = [pixelSize](std::uint32_t c) { return (static_cast<std::uint64_t>(pixelSize) << 32) | c; };
  // The insert succeeds only the first time a size comes up, so the common set is prepared once
  // per size.
  if (pixelSize <= kLargestPrepared && sizesPrepared_.insert(pixelSize).second)
    for (char32_t c : common_)
      if (!glyphs_.count(keyOf(c))) glyphs_.emplace(keyOf(c), Rasterise(c, pixelSize));
  const std::uint64_t key = keyOf(cp);
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) it = glyphs_.emplace(key, Rasterise(cp, pixelSize)).first;
  return it->second;
}

// Blanks such as the space have page -1 as well and go too. Prepared sizes stay marked, so dropped
// characters come back one at a time through Get.
void GlyphAtlas::ForgetMissing() {
  for (auto it = glyphs_.begin(); it != glyphs_.end();) it = it->second.page < 0 ? glyphs_.erase(it) : std::next(it);
}

// Places glyphs left to right on shelves as high as their tallest glyph. A 10 x 12 glyph takes 12
// x 14 with its padding, and x and y receive the corner inside that padding.
bool GlyphAtlas::Reserve(int w, int h, int& x, int& y) {
  if (w + 2 * kPadding > pageSize_ || h + 2 * kPadding > pageSize_) return false;
  if (pages_.empty() || penX_ + w + 2 * kPadding > pageSize_) {
    penX_ = 0;
    penY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  // Only the newest page is filled; room left on earlier pages is not used again.
  if (pages_.empty() || penY_ + h + 2 * kPadding > pageSize_) {
    pages_.push_back(std::make_shared<Texture>(pageSize_, pageSize_, "glyphs"));
    pages_.back()->mipmaps = false;  // glyphs are rasterised at the size they are drawn
    penX_ = penY_ = shelfHeight_ = 0;
  }
  x = penX_ + kPadding;
  y = penY_ + kPadding;
  penX_ += w + 2 * kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + 2 * kPadding);
  return true;
}

AtlasGlyph GlyphAtlas::Rasterise(std::uint32_t cp, int pixelSize) {
  AtlasGlyph out;
  TTF_Font* face = font_.Face(pixelSize);
  if (face && !TTF_GlyphIsProvided32(face, cp) && font_.fallback()) face = font_.fallback()->Face(pixelSize);
  if (!face || !TTF_GlyphIsProvided32(face, cp)) return out;
  SDL_Surface* s = TTF_RenderGlyph32_Blended(face, cp, SDL_Color{255, 255, 255, 255});
  if (!s) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes r, g, b, a
  SDL_FreeSurface(s);
  if (!rgba) return out;
  SDL_LockSurface(rgba);
  const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
  auto alphaAt = [&](int x, int y) { return px[y * rgba->pitch + x * 4 + 3]; };
  // The surface spans the whole line height; keep only the inked part.
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  int ax = 0, ay = 0;
  // Without any ink x1 is still -1, so nothing is reserved and the glyph keeps page -1. A glyph
  // too large for a page ends the same way.
  if (x1 >= x0 && Reserve(x1 - x0 + 1, y1 - y0 + 1, ax, ay)) {
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Reserve has just placed the glyph on the last page, which may be a new one.
    Texture& page = *pages_.back();
    auto& dst = page.pixels();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::size_t i = (static_cast<std::size_t>(ay + y) * static_cast<std::size_t>(pageSize_) +
                               static_cast<std::size_t>(ax + x)) * 4u;
        dst[i] = dst[i + 1] = dst[i + 2] = 255;
        dst[i + 3] = alphaAt(x0 + x, y0 + y);
      }
    page.ApplyRows(ay, ay + h);  // only the new glyph's rows go up again
    const float ps = static_cast<float>(pageSize_);
    out.page = static_cast<int>(pages_.size()) - 1;
    out.uvMin = {static_cast<float>(ax) / ps, static_cast<float>(ay) / ps};
    out.uvMax = {static_cast<float>(ax + w) / ps, static_cast<float>(ay + h) / ps};
    // The surface's top row sits at the font's ascent above the baseline.
    out.offset = {static_cast<float>(x0), static_cast<float>(TTF_FontAscent(face) - y0)};
    out.size = {static_cast<float>(w), static_cast<float>(h)};
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace eng::render
