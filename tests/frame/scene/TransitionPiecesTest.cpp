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
  auto& picker = o.AddComponent<LoadingObject>();
  std::map<int, int> seen;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    o.SetActive(true);
    int index = 0;
    while (index < 4 && LoadingObject::CREATE_PERCENT[static_cast<std::size_t>(index)] < picker.mCreateRand) ++index;
    ++seen[index];
    ASSERT_GE(picker.mCreateRand, 0);
    ASSERT_LT(picker.mCreateRand, 100);
    o.SetActive(false);
  }
  const double expected[] = {0.71, 0.10, 0.05, 0.03, 0.11};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(seen[i] / static_cast<double>(draws), expected[i], 0.015) << "picture " << i;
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
  for (int i = 0; i < 15; ++i) engine.Step(kFrame);
  EXPECT_NEAR(fade.transImage()->GetColor().a, 0.5f, 0.05f);
  EXPECT_NEAR(fade.material()->GetFloat("_TransValue"), 0.5f, 0.05f);
  for (int i = 0; i < 20; ++i) engine.Step(kFrame);
  EXPECT_FALSE(fade.IsSequenceRunning(in));
  EXPECT_FLOAT_EQ(fade.material()->GetFloat("_TransValue"), 1.0f);
  EXPECT_FALSE(blocker.activeSelf());

  fade.FadeOut(0.5f);
  for (int i = 0; i < 15; ++i) engine.Step(kFrame);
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
  depth.ChangeDepth(10);
  depth.ChangeDepth(10);
  EXPECT_EQ(depth.RENDER_QUEUE, eng::render::Material::kQueueOpaque + 25);
  EXPECT_EQ(shared->renderQueue, eng::render::Material::kQueueOpaque) << "the shared material is left alone";
}

}  // namespace
