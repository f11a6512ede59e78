/*
 * Checks that the wrappers around toolkit sprites pass names, colours, scales, borders and clip
 * regions on to the sprite they share an object with. Most tests build an object through Wrapped,
 * change it through the wrapper and read the result from the sprite or back from the wrapper. The
 * English switch needs its flag set during construction and a frame stepped before the new name
 * shows. The scale checks are one template run over the plain, nine-slice and clipped pairs, so
 * these have to behave alike.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/toolkit/ClippedSprite.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "ui/ClippedSpriteController.h"
#include "ui/SlicedSpriteController.h"
#include "ui/SpriteController.h"

namespace {

using SpriteWrapperTest = UiFixture;

// Builds an object with a toolkit sprite of kind S showing `start`, and its
// wrapper W, the way a screen template does (settings before the first call).
template <class S, class W>
W& Wrapped(eng::Engine& engine, const std::shared_ptr<eng::render::SpriteCollection>& c, const std::string& start,
           bool english) {
  // Construction stays open until the flag is set, so the wrapper's first call already sees the
  // chosen value. Setting the flag after EndConstruction would be too late for that.
  engine.BeginConstruction();
  auto& o = engine.CreateObject("face");
  o.AddComponent<S>().SetSprite(c, start);
  auto& w = o.AddComponent<W>();
  w.ENGLISH_CHANGE_FLG = english;
  engine.EndConstruction();
  return w;
}

TEST_F(SpriteWrapperTest, ANineSliceWrapperInEnglishKeepsToItsEnglishSprite) {
  auto& w = Wrapped<eng::render::SlicedSprite, SlicedSpriteController>(engine, collection, "panel", true);
  Frames(1);
  EXPECT_EQ(w.Sliced()->CurrentSpriteName(), "panel_English");
  // The default name keeps the plain form, which is what the English name is derived from.
  EXPECT_EQ(w.DefTextureName(), "panel");
  // Switching off and on again must not add the ending twice and ask for "panel_English_English".
  w.SetEnabled(false);
  w.SetEnabled(true);
  EXPECT_EQ(w.Sliced()->CurrentSpriteName(), "panel_English");
  // A name set while the wrapper is enabled is shown as given; the English form comes back when it
  // is next enabled.
  w.SetTextureName("other");
  EXPECT_EQ(w.Sliced()->CurrentSpriteName(), "other");
  w.SetEnabled(false);
  w.SetEnabled(true);  // corrected back
  EXPECT_EQ(w.Sliced()->CurrentSpriteName(), "panel_English");
  EXPECT_FALSE(eng::Log::Contains("TextureName = "));  // only the plain wrapper says so
}

TEST_F(SpriteWrapperTest, APlainWrapperSwitchesToEnglishBeforeItsFirstFrameAndSaysSo) {
  auto& w = Wrapped<eng::render::Sprite, SpriteController>(engine, collection, "btn", true);
  EXPECT_EQ(w.Sprite()->CurrentSpriteName(), "btn");  // not before the first frame
  Frames(1);
  EXPECT_EQ(w.TextureName(), "btn_English");
  EXPECT_TRUE(eng::Log::Contains("TextureName = btn_English", eng::LogLevel::Info));
  // Without the flag the name stays "btn", although the collection does have a "btn_English".
  auto& plain = Wrapped<eng::render::Sprite, SpriteController>(engine, collection, "btn", false);
  Frames(1);
  EXPECT_EQ(plain.TextureName(), "btn");
}

TEST_F(SpriteWrapperTest, TheNameReadsFromTheSpriteUntilOneIsSet) {
  auto& w = Wrapped<eng::render::Sprite, SpriteController>(engine, collection, "panel", false);
  EXPECT_EQ(w.TextureName(), "panel");
  w.SetTextureName("no_such");  // unknown: stored, the sprite stays and a warning says why
  // The wrapper answers with the stored name, so after an unknown one it differs from what the
  // sprite shows.
  EXPECT_EQ(w.TextureName(), "no_such");
  EXPECT_EQ(w.Sprite()->CurrentSpriteName(), "panel");
  EXPECT_TRUE(eng::Log::Contains("no_such", eng::LogLevel::Warning));
}

// Scale set on any wrapper makes z 0; SetScale with one or two floats keeps it.
template <class S, class W>
void CheckScales(eng::Engine& engine, const std::shared_ptr<eng::render::SpriteCollection>& c) {
  auto& w = Wrapped<S, W>(engine, c, "btn", false);
  // The type of w depends on W, so the template keyword is needed for the compiler to read the
  // angle bracket as a template argument.
  auto* sprite = w.gameObject().template GetComponent<S>();
  // A z of 3 can be told apart both from the usual 1 and from a cleared 0.
  sprite->SetScale({1.0f, 1.0f, 3.0f});
  w.SetScale(2.0f);
  EXPECT_EQ(sprite->scale(), glm::vec3(2.0f, 2.0f, 3.0f));
  w.SetScale(4.0f, 5.0f);
  EXPECT_EQ(sprite->scale(), glm::vec3(4.0f, 5.0f, 3.0f));
  // Changing x alone must leave the 5 in y from the call before, as well as z.
  w.SetScaleX(6.0f);
  EXPECT_EQ(sprite->scale(), glm::vec3(6.0f, 5.0f, 3.0f));
  w.SetScale(glm::vec2(7.0f, 8.0f));
  // The vec2 form has no z to give, and here it becomes 0 where the float forms left 3.
  EXPECT_EQ(sprite->scale(), glm::vec3(7.0f, 8.0f, 0.0f));
  EXPECT_EQ(w.Scale(), glm::vec2(7.0f, 8.0f));
}

TEST_F(SpriteWrapperTest, SettingTheScaleOfAnyWrapperClearsZOnlyForTheTwoAxisForm) {
  CheckScales<eng::render::Sprite, SpriteController>(engine, collection);
  CheckScales<eng::render::SlicedSprite, SlicedSpriteController>(engine, collection);
  CheckScales<eng::render::ClippedSprite, ClippedSpriteController>(engine, collection);
}

TEST_F(SpriteWrapperTest, ColourChannelsChangeAloneAndTheSizeIsTheBounds) {
  auto& w = Wrapped<eng::render::Sprite, SpriteController>(engine, collection, "btn", false);
  w.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
  w.SetColorG(1.0f);
  w.SetColorA(0.5f);
  EXPECT_EQ(w.Color(), glm::vec4(0.2f, 1.0f, 0.6f, 0.5f));
  // Channels are scaled by 255 and rounded: 0.2 gives 51, 0.6 gives 153, and 0.5 gives 127.5,
  // which becomes 128.
  EXPECT_EQ(w.Color32(), glm::u8vec4(51, 255, 153, 128));
  w.SetScale(0.5f);
  // The face is 200 × 80, so half scale gives 100 × 40; a flat sprite has no depth.
  EXPECT_EQ(w.GetSize(), glm::vec3(100.0f, 40.0f, 0.0f));
  w.SetPositionY(30.0f);
  EXPECT_EQ(w.transform().position(), glm::vec3(0.0f, 30.0f, 0.0f));
  auto other = std::make_shared<eng::render::SpriteCollection>("Other");
  eng::render::SpriteDefinition d;
  d.name = "first";
  other->AddSprite(d);
  // The new collection has no "btn", so the sprite ends up on the one it does have.
  w.SetCollectionData(other);
  EXPECT_EQ(w.CollectionData(), other);
  EXPECT_EQ(w.Sprite()->CurrentSpriteName(), "first");
}

TEST_F(SpriteWrapperTest, NineSliceAndClipWrappersSetOnePartAndKeepTheRest) {
  auto& sliced = Wrapped<eng::render::SlicedSprite, SlicedSpriteController>(engine, collection, "panel", false);
  sliced.SetDimensions({300.0f, 120.0f});
  // The height alone changes; the width of 300 from the call before has to survive.
  sliced.SetDimensionsY(90.0f);
  sliced.SetBorderTop(0.4f);
  EXPECT_EQ(sliced.Dimensions(), glm::vec2(300.0f, 90.0f));
  EXPECT_FLOAT_EQ(sliced.BorderTop(), 0.4f);
  auto& clipped = Wrapped<eng::render::ClippedSprite, ClippedSpriteController>(engine, collection, "btn", false);
  clipped.SetRegionW(0.25f);
  clipped.SetRegionX(0.5f);
  const eng::Rect r = clipped.Clipped()->clipRect();
  // Only the x and the width were set, so y 0 and height 1 are the starting values of the whole
  // face.
  EXPECT_EQ(glm::vec4(r.x, r.y, r.width, r.height), glm::vec4(0.5f, 0.0f, 0.25f, 1.0f));
}

}  // namespace
