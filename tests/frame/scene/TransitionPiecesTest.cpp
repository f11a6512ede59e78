/*
 * Tests three small pieces used around screen changes: the random choice of a loading picture, the
 * fade that covers and uncovers the screen, and the component that shifts a material's drawing
 * order. In each test the object is switched off first, its components are added and their fields
 * set, and only then is it activated, because activation is what makes them read those fields.
 */
#include <gtest/gtest.h>

#include <map>

#include "frame/scene/LoadingObject.h"
#include "frame/scene/Material_Depth.h"
#include "frame/scene/TransFade.h"
#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OverlayImage.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/SpriteCollection.h"
#include "platform/toolkit/SpriteCollections.h"
#include "ui/SpriteController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(LoadingObjectTest, PicturesComeWithTheirChances) {
  eng::Engine engine{123};
  auto& o = engine.CreateObject("picture");
  o.SetActive(false);
  auto& shown = o.AddComponent<SpriteController>();
  auto& picker = o.AddComponent<LoadingObject>();
  picker.mSprite = shown.SelfRef<SpriteController>();
  // The draw is 0 to 99: 0-70 the usual picture, then 71-80, 81-85, 86-88, 89-99.
  auto pictureFor = [](int draw) { return draw <= 70 ? 0 : draw <= 80 ? 1 : draw <= 85 ? 2 : draw <= 88 ? 3 : 4; };
  std::map<int, int> seen;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    // A name without the expected prefix, so an activation that set no picture fails below instead
    // of passing with the previous one.
    shown.SetTextureName("none yet");
    o.SetActive(true);
    // What the sprite was told to show, not a sum of our own.
    const std::string name = shown.TextureName();
    ASSERT_EQ(name.rfind("loading_obj_", 0), 0u) << name;
    // The prefix is 12 characters long, so "loading_obj_3" gives 3.
    const int picture = std::stoi(name.substr(12));
    ASSERT_EQ(picture, pictureFor(picker.mCreateRand)) << "draw " << picker.mCreateRand;
    ++seen[picture];
    o.SetActive(false);
  }
  // Shares of the 100 possible draws: 0 to 70 is 71 values, 89 to 99 is 11. With 20000 draws the
  // spread is about 0.003 for the commonest picture, well inside the 0.01 allowed.
  const double expected[] = {0.71, 0.10, 0.05, 0.03, 0.11};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(seen[i] / static_cast<double>(draws), expected[i], 0.01) << "picture " << i;
}

TEST(TransFadeTest, CoversOverItsTimeThenWipesAwayAndBlocksTouchesMeanwhile) {
  eng::Engine engine{1};
  auto& blocker = engine.CreateObject("blocker");
  blocker.SetActive(false);
  auto& holder = engine.CreateObject("transition");
  holder.SetActive(false);
  auto& fade = holder.AddComponent<TransFade>();
  fade.touchObj = blocker.SelfRef();
  holder.SetActive(true);
  ASSERT_NE(fade.transImage(), nullptr);
  EXPECT_NE(engine.Find("Transition Image"), nullptr);

  auto in = fade.FadeIn(0.5f);
  EXPECT_TRUE(blocker.activeSelf());
  // 15 frames are 0.25 s, half of the fade, so both values should be near 0.5. The 20 frames
  // further down bring it to about 0.58 s, past the end.
  for (int i = 0; i < 15; ++i) engine.Step(kFrame);
  EXPECT_NEAR(fade.transImage()->GetColor().a, 0.5f, 0.05f);
  EXPECT_NEAR(fade.material()->GetFloat("_TransValue"), 0.5f, 0.05f);
  for (int i = 0; i < 20; ++i) engine.Step(kFrame);
  EXPECT_FALSE(fade.IsSequenceRunning(in));
  EXPECT_FLOAT_EQ(fade.material()->GetFloat("_TransValue"), 1.0f);
  EXPECT_FALSE(blocker.activeSelf());

  fade.FadeOut(0.5f);
  for (int i = 0; i < 15; ++i) engine.Step(kFrame);
  // Uncovering shrinks the image's fill instead of its alpha; the material value is back at 0 once
  // it is done.
  EXPECT_NEAR(fade.transImage()->fillAmount(), 0.5f, 0.05f);
  for (int i = 0; i < 20; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(fade.transImage()->fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(fade.material()->GetFloat("_TransValue"), 0.0f);
}

TEST(MaterialDepthTest, ShiftsTheDrawingOrderByItsDepthEachTime) {
  eng::Engine engine{1};
  auto& o = engine.CreateObject("mesh");
  o.SetActive(false);
  auto& renderer = o.AddComponent<eng::render::MeshRenderer>();
  auto shared = std::make_shared<eng::render::Material>();
  renderer.SetSharedMaterial(shared);
  auto& depth = o.AddComponent<Material_Depth>();
  depth.DEPTH = 5;
  o.SetActive(true);
  EXPECT_EQ(depth.RENDER_QUEUE, eng::render::Material::kQueueOpaque + 5);
  // Each call adds to the queue rather than setting it: 5 from activation, then 10 and 10, makes
  // 25.
  depth.ChangeDepth(10);
  depth.ChangeDepth(10);
  EXPECT_EQ(depth.RENDER_QUEUE, eng::render::Material::kQueueOpaque + 25);
  EXPECT_EQ(shared->renderQueue, eng::render::Material::kQueueOpaque) << "the shared material is left alone";
}

}  // namespace
