/*
 * Holds a text with its style and draws it as textured quads. Setters that affect the layout mark
 * it stale, and layout() rebuilds it in font pixels when bounds or drawing next ask for it.
 * Collect chooses a raster size for each glyph from its size on screen, gets the glyph from the
 * font's atlas and adds world-space quads in runs that share an atlas page.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/render/detail/GlyphAtlas.h"

namespace eng::render {

namespace {
constexpr int kSmallestRaster = 4;
constexpr int kLargestRaster = 192;  // bigger texts scale this up
}  // namespace

void TextMesh::SetText(const std::string& text) {
  // Setting the same text again keeps the layout, so callers may do it every frame for the price
  // of a comparison.
  if (text == text_) return;
  text_ = text;
  dirty_ = true;
}

Font* TextMesh::font() const {
  // The default font is looked up on first use and then kept, which is why font_ changes inside a
  // const method.
  if (!font_) font_ = Font::Default();
  return font_.get();
}

void TextMesh::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  dirty_ = true;
}

void TextMesh::SetFontSize(int size) {
  fontSize_ = std::max(size, 0);
  dirty_ = true;
}

// Does not mark the layout stale, because that is measured in font pixels and scaled to local
// units afterwards.
void TextMesh::SetCharacterSize(float size) { characterSize_ = size; }

void TextMesh::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  dirty_ = true;
}

void TextMesh::SetAnchor(Anchor anchor) {
  anchor_ = anchor;
  dirty_ = true;
}

void TextMesh::SetAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  dirty_ = true;
}

void TextMesh::SetRichText(bool on) {
  richText_ = on;
  dirty_ = true;
}

const TextLayout& TextMesh::layout() const {
  // A change in the font generation also forces a new layout, even when no setter was called.
  if (dirty_ || fontGeneration_ != Font::Generation()) {
    fontGeneration_ = Font::Generation();
    TextStyle style;
    style.fontSize = effectiveFontSize();
    style.lineSpacing = lineSpacing_;
    style.anchor = anchor_;
    style.alignment = alignment_;
    style.richText = richText_;
    LayOutText(font(), text_, style, layout_);
    dirty_ = false;
  }
  return layout_;
}

Bounds TextMesh::GetLocalBounds() const {
  const TextLayout& l = layout();
  const float k = unitsPerPixel();
  // Taking the minimum and maximum after scaling keeps the corners in order if the scale is
  // negative.
  return Bounds::FromMinMax({glm::min(l.boxMin * k, l.boxMax * k), 0.0f}, {glm::max(l.boxMin * k, l.boxMax * k), 0.0f});
}

void TextMesh::Collect(DrawList& list) {
  const TextLayout& l = layout();
  Font* f = font();
  // Tagged colours are multiplied by this alpha as well, so zero hides the whole text.
  if (l.glyphs.empty() || !f || color_.a <= 0.0f) return;
  const glm::mat4 m = transform().localToWorldMatrix();
  const glm::vec3 origin(m[3]);
  const float depth = list.DepthOf(origin);
  // Glyphs are rasterised at the size they appear on screen, so text stays sharp.
  const float screenPxPerFontPx =
      unitsPerPixel() * std::abs(transform().lossyScale().y) * list.PixelsPerUnitAt(origin);
  GlyphAtlas& atlas = f->atlas();
  const float k = unitsPerPixel();
  const std::uint32_t plain = PackColor(color_);

  // Resolve every glyph first: rasterising may add pages.
  struct Quad {
    // Points at the atlas's own entry, so it relies on entries staying in place while later glyphs
    // are fetched.
    const AtlasGlyph* g;
    glm::vec2 lo, hi;
    std::uint32_t color;
  };
  std::vector<Quad> quads;
  quads.reserve(l.glyphs.size());
  for (const LaidGlyph& lg : l.glyphs) {
    const int raster = std::clamp(static_cast<int>(std::lround(static_cast<float>(lg.size) * screenPxPerFontPx)),
                                  kSmallestRaster, kLargestRaster);
    const AtlasGlyph& g = atlas.Get(lg.codepoint, raster);
    if (g.page < 0) continue;
    // Brings raster pixels back to font pixels. Size 16 at 2.5 screen pixels each is rasterised at
    // 40 and scaled by 0.4; size 300 at 1 stops at 192 and is stretched by 1.5625.
    const float toFont = static_cast<float>(lg.size) / static_cast<float>(raster);
    const glm::vec2 topLeft = lg.pen + g.offset * toFont;
    const glm::vec2 size = g.size * toFont;
    // A tag replaces the colour but not the text's fade: alpha 0.5 in both draws at 0.25.
    const glm::vec4 c = lg.tagged ? glm::vec4(glm::vec3(lg.color), lg.color.a * color_.a) : color_;
    quads.push_back({&g, glm::vec2(topLeft.x, topLeft.y - size.y) * k, glm::vec2(topLeft.x + size.x, topLeft.y) * k,
                     lg.tagged ? PackColor(c) : plain});
  }
  // One item per run of glyphs on the same page.
  for (std::size_t start = 0; start < quads.size();) {
    // Only neighbours are joined, which keeps the quads in text order: pages 0, 0, 1, 0 become
    // three items.
    std::size_t end = start + 1;
    while (end < quads.size() && quads[end].g->page == quads[start].g->page) ++end;
    const Texture* page = atlas.pages()[static_cast<std::size_t>(quads[start].g->page)].get();
    SpriteVertex* v = list.AddQuads(page, BlendMode::Alpha, Material::kQueueTransparent, sortingOrder, depth, end - start);
    for (std::size_t q = start; q < end; ++q, v += 4) {
      const Quad& e = quads[q];
      auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
      // Texture v grows downwards, so the quad's lower corners take uvMax.y and the upper ones
      // uvMin.y.
      v[0] = {at(e.lo.x, e.lo.y), {e.g->uvMin.x, e.g->uvMax.y}, e.color};
      v[1] = {at(e.hi.x, e.lo.y), {e.g->uvMax.x, e.g->uvMax.y}, e.color};
      v[2] = {at(e.hi.x, e.hi.y), {e.g->uvMax.x, e.g->uvMin.y}, e.color};
      v[3] = {at(e.lo.x, e.hi.y), {e.g->uvMin.x, e.g->uvMin.y}, e.color};
    }
    start = end;
  }
}

}  // namespace eng::render
