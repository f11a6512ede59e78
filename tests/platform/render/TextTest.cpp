#include <gtest/gtest.h>

#include <numeric>

#include "platform/engine/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextMesh.h"

namespace {

using eng::render::Anchor;
using eng::render::Font;
using eng::render::TextLayout;
using eng::render::TextStyle;

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(font) << "the game's font (fonts-dejavu-core) is missing"; }
  std::shared_ptr<Font> font = Font::Default();

  TextLayout Lay(const std::string& text, TextStyle style = {}) {
    TextLayout out;
    eng::render::LayOutText(font.get(), text, style, out);
    return out;
  }
  float Advances(const std::string& ascii, int size) {
    float sum = 0.0f;
    for (char c : ascii) sum += font->Advance(static_cast<unsigned char>(c), size);
    return sum;
  }
};

TEST_F(TextTest, ALineIsAsWideAsItsGlyphAdvances) {
  TextStyle style;
  style.fontSize = 32;
  const TextLayout l = Lay("Catch 10 pens!", style);
  EXPECT_FLOAT_EQ(l.size().x, Advances("Catch 10 pens!", 32));
  EXPECT_GT(l.size().y, 0.0f);
  ASSERT_EQ(l.glyphs.size(), 14u);
  EXPECT_FLOAT_EQ(l.glyphs[1].pen.x, font->Advance('C', 32));
}

TEST_F(TextTest, ColourTagsColourOnlyTheirRunAndAreNotDrawn) {
  const TextLayout l = Lay("a<color=#FFFF00FF>bc</color>d<color=red>e");
  ASSERT_EQ(l.glyphs.size(), 5u);
  EXPECT_FALSE(l.glyphs[0].tagged);
  EXPECT_TRUE(l.glyphs[1].tagged);
  EXPECT_EQ(l.glyphs[2].color, glm::vec4(1.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_FALSE(l.glyphs[3].tagged);
  EXPECT_EQ(l.glyphs[4].color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(l.size().x, Advances("abcde", 16));
}

TEST_F(TextTest, SizeTagsResizeTheirGlyphsAndTheirLine) {
  TextStyle style;
  style.fontSize = 20;
  const TextLayout plain = Lay("ab\ncd", style);
  const TextLayout big = Lay("ab\n<size=40>c</size>d", style);
  ASSERT_EQ(big.glyphs.size(), 4u);
  EXPECT_EQ(big.glyphs[2].size, 40);
  EXPECT_EQ(big.glyphs[3].size, 20);
  EXPECT_FLOAT_EQ(big.glyphs[3].pen.x, font->Advance('c', 40));
  EXPECT_GT(big.size().y, plain.size().y);
  // An empty line takes the height of the size set where it stands.
  const TextLayout emptyLine = Lay("a\n<size=60>\n</size>b", style);
  const TextLayout emptySmall = Lay("a\n\nb", style);
  EXPECT_GT(emptyLine.size().y, emptySmall.size().y);
}

TEST_F(TextTest, UnknownOrBrokenTagsAreShownAsWritten) {
  struct Case {
    const char* text;
    std::size_t glyphs;
  };
  for (const Case& c : {Case{"<quad>", 6}, Case{"<color=nocolour>x", 17}, Case{"<size=big>", 10}, Case{"a < b", 5},
                        Case{"<b>bold</b>", 4}, Case{"</color>x", 1}}) {
    EXPECT_EQ(Lay(c.text).glyphs.size() , c.glyphs) << c.text;
  }
  TextStyle plain;
  plain.richText = false;
  EXPECT_EQ(Lay("<b>x</b>", plain).glyphs.size(), 8u);
}

TEST_F(TextTest, CharactersNoFontHasTakeNoRoom) {
  // U+E000 is a private-use character: neither DejaVu nor the fallback draws it.
  const TextLayout l = Lay("A\xEE\x80\x80" "B");
  ASSERT_EQ(l.glyphs.size(), 2u);
  EXPECT_FLOAT_EQ(l.size().x, Advances("AB", 16));
  EXPECT_FALSE(font->HasCharacter(0xE000));
  EXPECT_TRUE(font->HasCharacter('A'));
}

// DejaVu has no Japanese: kana and kanji are measured (and drawn) from the
// fallback font (VL Gothic), while Latin letters stay DejaVu's own.
TEST_F(TextTest, JapaneseComesFromTheFallbackFont) {
  ASSERT_TRUE(font->fallback()) << "the fallback font (fonts-vlgothic) is missing";
  for (std::uint32_t cp : {0x3042u, 0x30A2u, 0x6F22u, 0xFF71u, 0x3000u}) {
    const Font::Glyph& g = font->GetGlyph(cp, 32);
    EXPECT_TRUE(g.provided) << std::hex << cp;
    EXPECT_TRUE(g.fromFallback) << std::hex << cp;
    EXPECT_GT(g.advance, 0.0f) << std::hex << cp;
  }
  EXPECT_FALSE(font->GetGlyph('A', 32).fromFallback);
  const TextLayout l = Lay("A\xE3\x81\x82" "B");  // A, hiragana a, B
  ASSERT_EQ(l.glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(l.size().x, Advances("AB", 16) + font->Advance(0x3042, 16));
}

TEST_F(TextTest, TheAnchorPutsItsPointOfTheBlockAtTheOrigin) {
  struct Case {
    Anchor anchor;
    glm::vec2 fraction;  // where the origin sits in the block, from its lower-left
  };
  const Case cases[] = {{Anchor::UpperLeft, {0, 1}},  {Anchor::UpperCenter, {0.5f, 1}}, {Anchor::UpperRight, {1, 1}},
                        {Anchor::MiddleLeft, {0, 0.5f}}, {Anchor::MiddleCenter, {0.5f, 0.5f}},
                        {Anchor::MiddleRight, {1, 0.5f}}, {Anchor::LowerLeft, {0, 0}},  {Anchor::LowerCenter, {0.5f, 0}},
                        {Anchor::LowerRight, {1, 0}}};
  for (const Case& c : cases) {
    TextStyle style;
    style.anchor = c.anchor;
    const TextLayout l = Lay("Two\nlines", style);
    const glm::vec2 at = -l.boxMin / l.size();
    EXPECT_NEAR(at.x, c.fraction.x, 1e-5f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(at.y, c.fraction.y, 1e-5f) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextTest, LinesAlignWithinTheBlock) {
  TextStyle style;
  style.alignment = eng::render::TextAlignment::Right;
  const TextLayout l = Lay("wide line\nab", style);
  const float right = l.boxMax.x;
  const auto& b = l.glyphs.back();
  EXPECT_NEAR(b.pen.x + b.advance, right, 1e-4f);
  style.alignment = eng::render::TextAlignment::Center;
  const TextLayout c = Lay("wide line\nab", style);
  EXPECT_NEAR(c.glyphs[9].pen.x - c.boxMin.x, (c.size().x - Advances("ab", 16)) * 0.5f, 1e-4f);
}

TEST_F(TextTest, ATextMeshMeasuresInWorldUnitsFromCharacterSize) {
  eng::Engine engine;
  auto& t = engine.CreateObject("label").AddComponent<eng::render::TextMesh>();
  t.SetFontSize(40);
  t.SetCharacterSize(2.5f);
  t.SetText("RESULT");
  // 0.1 world units per font pixel at character size 1.
  EXPECT_NEAR(t.GetLocalBounds().size().x, Advances("RESULT", 40) * 2.5f * 0.1f, 1e-3f);
  t.SetText("RESULT!");
  EXPECT_NEAR(t.GetLocalBounds().size().x, Advances("RESULT!", 40) * 0.25f, 1e-3f);
  t.SetFontSize(0);  // the default size
  EXPECT_NEAR(t.GetLocalBounds().size().x, Advances("RESULT!", eng::render::TextMesh::kDefaultFontSize) * 0.25f, 1e-3f);
}

}  // namespace

namespace {
// The first glyph at a size lays out the common characters with it: the
// glyph page changes once, and a count going up (or any English line at that
// size) later sends nothing to the GPU again. A character outside the common
// ones is still laid out when it first appears.
TEST(GlyphPageTest, ACountGoingUpSendsNothingNewToTheGpu) {
  eng::Engine engine;
  auto& t = engine.CreateObject("count").AddComponent<eng::render::TextMesh>();
  t.SetFontSize(57);  // a size no other text here uses: 57 screen pixels below
  eng::render::DrawList list;
  auto collect = [&](const std::string& text) {
    t.SetText(text);
    list.Begin(glm::mat4(1.0f), 10.0f, true);
    t.Collect(list);
    std::vector<std::uint32_t> revisions;
    for (const eng::render::DrawItem& item : list.items()) revisions.push_back(item.texture->revision());
    return revisions;
  };
  const std::vector<std::uint32_t> first = collect("0");
  ASSERT_EQ(first.size(), 1u);
  for (const char* text : {"1", "29", "345 points", "Lv.9 pts", "guest 2 of 3", "124 s"})
    for (std::uint32_t revision : collect(text)) EXPECT_EQ(revision, first[0]) << text;
  const std::vector<std::uint32_t> kana = collect("\xe3\x81\x82");  // a Japanese character, from the fallback font
  for (std::uint32_t revision : kana) EXPECT_GT(revision, first[0]);
}
}  // namespace

namespace {
// The browser fetches the Japanese font only once Japanese is chosen, after
// texts have been laid out with gaps: once it comes, they measure and draw it.
TEST(LateFallbackTest, TextsLaidOutBeforeTheFallbackCameTakeItOn) {
  std::shared_ptr<Font> latin = Font::Load(Font::DefaultPath());
  ASSERT_TRUE(latin);
  eng::Engine engine;
  auto& t = engine.CreateObject("title").AddComponent<eng::render::TextMesh>();
  t.SetFont(latin);
  t.SetFontSize(32);
  t.SetText("A\xE3\x81\x82\xE6\xBC\xA2");  // A, hiragana a, a kanji
  eng::render::DrawList list;
  auto drawnQuads = [&] {
    list.Begin(glm::mat4(1.0f), 10.0f, true);
    t.Collect(list);
    std::size_t quads = 0;
    for (const eng::render::DrawItem& item : list.items()) quads += item.vertexCount / 4;
    return quads;
  };
  const float gapWidth = t.layout().size().x;
  EXPECT_FALSE(latin->GetGlyph(0x3042, 32).provided);
  EXPECT_EQ(drawnQuads(), 1u);  // only the A

  const int before = Font::Generation();
  std::shared_ptr<Font> japanese = Font::Load(Font::DefaultFallbackPath());
  ASSERT_TRUE(japanese) << "the fallback font (fonts-vlgothic) is missing";
  latin->SetFallback(japanese);
  EXPECT_GT(Font::Generation(), before);
  for (std::uint32_t cp : {0x3042u, 0x6F22u}) EXPECT_TRUE(latin->GetGlyph(cp, 32).fromFallback) << std::hex << cp;
  EXPECT_EQ(drawnQuads(), 3u);
  EXPECT_FLOAT_EQ(t.layout().size().x,
                  gapWidth + latin->Advance(0x3042, 32) + latin->Advance(0x6F22, 32));
}
}  // namespace
