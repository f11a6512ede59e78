#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/toolkit/ClippedSprite.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/SpriteCollections.h"

namespace {

using eng::Bounds;
using eng::render::DrawList;
using eng::render::SpriteDefinition;

// A collection laid out by hand: a 100 × 50 picture with its pivot at the
// lower-left quarter, and a 40 × 40 panel with quarter borders, in a 200 × 100 atlas.
std::shared_ptr<eng::render::SpriteCollection> HandMadeCollection() {
  auto c = std::make_shared<eng::render::SpriteCollection>("Test");
  SpriteDefinition pic;
  pic.name = "pic";
  pic.uvMin = {0.0f, 0.0f};
  pic.uvMax = {0.5f, 0.5f};
  pic.size = {100.0f, 50.0f};
  pic.pivot = {0.25f, 0.25f};
  c->AddSprite(pic);
  SpriteDefinition panel;
  panel.name = "panel";
  panel.uvMin = {0.5f, 0.0f};
  panel.uvMax = {0.7f, 0.4f};
  panel.size = {40.0f, 40.0f};
  panel.border = glm::vec4(0.25f);
  panel.hasBorder = true;
  c->AddSprite(panel);
  return c;
}

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::Clear(); }
  eng::Engine engine{3};
  std::shared_ptr<eng::render::SpriteCollection> collection = HandMadeCollection();
};

TEST(SpriteCollectionTest, TheBuiltIndexNamesEverySpriteWithItsSizeAndBorders) {
  auto c = eng::render::SpriteCollection::LoadIndex(std::string(PENCATCH_SPRITES_DIR) + "/MainUI.json");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name(), "MainUI");
  for (const char* name : {"btn_play", "btn_play_English", "title_logo", "title_logo_English", "panel_window"})
    EXPECT_GE(c->GetSpriteIdByName(name), 0) << name;
  // Drawn at 300 × 120 design units: the picture's size whatever its pixel density.
  const SpriteDefinition* play = c->GetDefinition(c->GetSpriteIdByName("btn_play"));
  EXPECT_FLOAT_EQ(play->size.x, 300.0f);
  EXPECT_FLOAT_EQ(play->size.y, 120.0f);
  const SpriteDefinition* panel = c->GetDefinition(c->GetSpriteIdByName("panel_window"));
  EXPECT_TRUE(panel->hasBorder);
  EXPECT_NEAR(panel->border.x, 0.34f, 1e-6f);
  EXPECT_FALSE(play->hasBorder);
}

TEST(SpriteCollectionTest, LoadingAFolderRegistersEachCollectionAndTheLoadingPictures) {
  eng::render::SpriteCollections::Clear();
  EXPECT_GE(eng::render::SpriteCollections::LoadFolder(PENCATCH_SPRITES_DIR), 3);
  for (int i = 0; i < 5; ++i) {
    int id = -1;
    EXPECT_TRUE(eng::render::SpriteCollections::FindHolding("loading_obj_" + std::to_string(i), &id));
    EXPECT_GE(id, 0);
  }
  auto numbers = eng::render::SpriteCollections::Find("Numbers");
  ASSERT_TRUE(numbers);
  for (const char* name : {"0", "9", "-", "number_0", "number_9", "number_minus"})
    EXPECT_GE(numbers->GetSpriteIdByName(name), 0) << name;
  eng::render::SpriteCollections::Clear();
}

TEST(SpriteCollectionTest, AMissingOrMalformedIndexIsALogLineNotACollection) {
  eng::Log::Clear();
  EXPECT_FALSE(eng::render::SpriteCollection::LoadIndex("/nonexistent/None.json"));
  const std::string bad = ::testing::TempDir() + "/bad_index.json";
  FILE* f = std::fopen(bad.c_str(), "w");
  std::fputs("{\"name\": \"Bad\", \"sprites\": 3", f);
  std::fclose(f);
  EXPECT_FALSE(eng::render::SpriteCollection::LoadIndex(bad));
  EXPECT_EQ(eng::Log::Count("SpriteCollection:"), 2u);
  EXPECT_FALSE(eng::render::SpriteCollections::Find("Nothing"));
}

TEST_F(SpriteTest, AnUnknownSpriteNameKeepsTheSpriteAndSaysSo) {
  auto& s = engine.CreateObject("s").AddComponent<eng::render::Sprite>();
  s.SetCollection(collection);
  ASSERT_TRUE(s.SetSprite("panel"));
  EXPECT_FALSE(s.SetSprite("no_such_sprite"));
  EXPECT_EQ(s.CurrentSpriteName(), "panel");
  EXPECT_TRUE(eng::Log::Contains("no_such_sprite", eng::LogLevel::Warning));
}

TEST_F(SpriteTest, BoundsFollowPivotScaleAndFlips) {
  auto& s = engine.CreateObject("s").AddComponent<eng::render::Sprite>();
  s.SetCollection(collection, 0);
  Bounds b = s.GetLocalBounds();
  EXPECT_EQ(b.min(), glm::vec3(-25.0f, -12.5f, 0.0f));
  EXPECT_EQ(b.max(), glm::vec3(75.0f, 37.5f, 0.0f));
  s.SetScale({2.0f, 1.0f, 1.0f});
  s.SetFlipX(true);
  EXPECT_TRUE(s.FlipX());
  b = s.GetLocalBounds();  // mirrored around the pivot
  EXPECT_EQ(b.min(), glm::vec3(-150.0f, -12.5f, 0.0f));
  EXPECT_EQ(b.max(), glm::vec3(50.0f, 37.5f, 0.0f));
}

// The nine pieces of a sliced sprite as rectangles, bottom row first.
std::vector<std::pair<glm::vec2, glm::vec2>> SlicedPieces(eng::render::SlicedSprite& s) {
  DrawList list;
  list.Begin(glm::mat4(1.0f), 1.0f, true);
  s.Collect(list);
  std::vector<std::pair<glm::vec2, glm::vec2>> out;
  const auto& v = list.vertices();
  for (std::size_t i = 0; i + 3 < v.size(); i += 4) out.push_back({glm::vec2(v[i].position), glm::vec2(v[i + 2].position)});
  return out;
}

TEST_F(SpriteTest, ASlicedSpriteKeepsItsCornersAndStretchesItsMiddle) {
  auto& s = engine.CreateObject("panel").AddComponent<eng::render::SlicedSprite>();
  s.SetCollection(collection, 1);  // borders come from the sprite: 10 units each side
  s.anchor = eng::render::Anchor::LowerLeft;
  s.SetDimensions({200.0f, 100.0f});
  const auto pieces = SlicedPieces(s);
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_EQ(pieces[0].first, glm::vec2(0.0f, 0.0f));     // lower-left corner: 10 × 10
  EXPECT_EQ(pieces[0].second, glm::vec2(10.0f, 10.0f));
  EXPECT_EQ(pieces[4].first, glm::vec2(10.0f, 10.0f));   // the middle takes the rest
  EXPECT_EQ(pieces[4].second, glm::vec2(190.0f, 90.0f));
  EXPECT_EQ(pieces[8].second, glm::vec2(200.0f, 100.0f));
  EXPECT_EQ(s.GetLocalBounds().size(), glm::vec3(200.0f, 100.0f, 0.0f));
}

TEST_F(SpriteTest, ASlicedSpriteSmallerThanItsBordersShrinksThemAlike) {
  auto& s = engine.CreateObject("panel").AddComponent<eng::render::SlicedSprite>();
  s.SetCollection(collection, 1);
  s.anchor = eng::render::Anchor::MiddleCenter;
  s.SetBorderLeft(0.5f);  // 20 units left, 10 right: 30 in a box of 15
  s.SetDimensions({15.0f, 100.0f});
  const auto pieces = SlicedPieces(s);
  // No middle column: the left border takes 2/3 of the width.
  ASSERT_EQ(pieces.size(), 6u);
  EXPECT_FLOAT_EQ(pieces[0].first.x, -7.5f);
  EXPECT_FLOAT_EQ(pieces[0].second.x, 2.5f);
  EXPECT_FLOAT_EQ(pieces[1].second.x, 7.5f);
}

TEST_F(SpriteTest, AClippedSpriteDrawsOnlyItsRectangleInPlace) {
  auto& s = engine.CreateObject("gauge").AddComponent<eng::render::ClippedSprite>();
  s.SetCollection(collection, 0);  // 100 × 50, pivot at (25, 12.5)
  s.SetClipRect({0.0f, 0.0f, 0.5f, 1.0f});
  EXPECT_EQ(s.GetLocalBounds().min(), glm::vec3(-25.0f, -12.5f, 0.0f));
  EXPECT_EQ(s.GetLocalBounds().max(), glm::vec3(25.0f, 37.5f, 0.0f));
  DrawList list;
  list.Begin(glm::mat4(1.0f), 1.0f, true);
  s.Collect(list);
  ASSERT_EQ(list.quadCount(), 1u);
  // Half the picture's width in the atlas, from its left edge.
  EXPECT_FLOAT_EQ(list.vertices()[0].uv.x, 0.0f);
  EXPECT_FLOAT_EQ(list.vertices()[1].uv.x, 0.25f);
  s.SetClipRect({0.2f, 0.0f, 0.0f, 1.0f});
  list.Clear();
  s.Collect(list);
  EXPECT_EQ(list.quadCount(), 0u);
}

}  // namespace

namespace {
// Every built collection draws the same pixels from its ready pixel file as
// from its PNG (the browser build reads the PNG), and a pixel file that has
// gone missing leaves the PNG to be read.
TEST(SpriteCollectionTest, TheReadyPixelsAreThePngsPixels) {
  for (const char* name : {"MainUI", "Loading", "Numbers", "SkinUI", "CutFoodUI"}) {
    const std::string index = std::string(PENCATCH_SPRITES_DIR) + "/" + name + ".json";
    auto c = eng::render::SpriteCollection::LoadIndex(index);
    ASSERT_TRUE(c) << name;
    ASSERT_TRUE(c->texture()) << name;
    EXPECT_NE(c->texture()->name().find(".rgba"), std::string::npos) << name << " was not read from its pixel file";
    auto png = eng::render::Texture::LoadPng(c->texturePath());
    ASSERT_TRUE(png) << name;
    EXPECT_EQ(c->texture()->width(), png->width()) << name;
    EXPECT_EQ(c->texture()->height(), png->height()) << name;
    EXPECT_TRUE(c->texture()->pixels() == png->pixels()) << name;
  }
  const std::string moved = ::testing::TempDir() + "/MovedPixels.json";
  {
    std::ifstream in(std::string(PENCATCH_SPRITES_DIR) + "/Numbers.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    doc["texture"] = std::string(PENCATCH_SPRITES_DIR) + "/Numbers.png";
    doc["pixels"] = "no_such_folder/Numbers.rgba";
    std::ofstream(moved) << doc.dump();
  }
  auto c = eng::render::SpriteCollection::LoadIndex(moved);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->texture());
  EXPECT_NE(c->texture()->name().find(".png"), std::string::npos);
}
}  // namespace

namespace {
// An atlas the browser fetches after the title: while it is on its way its
// sprites draw nothing (not an untextured box) and it is not given up on;
// once it is in, the next draw reads it. Without anything arriving, a missing
// atlas is given up on at once, as before.
TEST(SpriteCollectionTest, AnAtlasStillArrivingIsWaitedForNotLost) {
  const std::string folder = ::testing::TempDir() + "/arriving-" + std::to_string(::getpid());
  std::filesystem::create_directories(folder);
  {
    std::ifstream in(std::string(PENCATCH_SPRITES_DIR) + "/Numbers.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    doc.erase("pixels");
    std::ofstream(folder + "/Numbers.json") << doc.dump();
  }
  eng::Engine engine;
  auto& s = engine.CreateObject("digit").AddComponent<eng::render::Sprite>();
  auto arriving = eng::render::SpriteCollection::LoadIndex(folder + "/Numbers.json");
  ASSERT_TRUE(arriving);
  s.SetCollection(arriving, 0);
  auto draw = [&] {
    DrawList list;
    list.Begin(glm::mat4(1.0f), 1.0f, true);
    s.Collect(list);
    return list.quadCount();
  };
  eng::render::SpriteCollection::SetTexturesArriving(true);
  EXPECT_TRUE(arriving->textureAwaited());
  EXPECT_EQ(draw(), 0u);
  EXPECT_FALSE(arriving->texture());
  EXPECT_FALSE(arriving->texture());  // still not given up on
  std::filesystem::copy_file(std::string(PENCATCH_SPRITES_DIR) + "/Numbers.png", folder + "/Numbers.png");
  EXPECT_FALSE(arriving->textureAwaited());
  EXPECT_EQ(draw(), 1u);
  ASSERT_TRUE(arriving->texture());
  EXPECT_GT(arriving->texture()->width(), 0);

  // Nothing arriving: a missing atlas is missing for good.
  eng::render::SpriteCollection::SetTexturesArriving(false);
  std::filesystem::remove(folder + "/Numbers.png");
  auto gone = eng::render::SpriteCollection::LoadIndex(folder + "/Numbers.json");
  ASSERT_TRUE(gone);
  EXPECT_FALSE(gone->textureAwaited());
  EXPECT_FALSE(gone->texture());
  std::filesystem::remove_all(folder);
}
}  // namespace
