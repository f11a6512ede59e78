// The cut-food effects through the engine loop: each grade effect bursts when
// it comes alive, the confetti shows only its grade's shower and is gone after
// its lifetime, and the dashed line's dashes follow their anchors, move along
// the line and are pooled.
#include <gtest/gtest.h>

#include <cmath>

#include "cutfood/effects/ConfettiBill.h"
#include "cutfood/effects/CutFoodBrokenLine.h"
#include "cutfood/effects/CutFoodGradeEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/NullRenderer.h"

enum class CutResultList { PERFECT = 0, EXCELLENT = 1, GOOD = 2, BAD = 3 };  // as the game defines it

namespace {

class CutFoodEffects : public ::testing::Test {
 protected:
  void SetUp() override { engine.AddService<eng::render::NullRenderer>(750, 1334); }
  void Run(float seconds, float frame = 1.0f / 60.0f) {
    for (float t = 0.0f; t < seconds - 1e-6f; t += frame) engine.Step(frame);
  }
  eng::Engine engine{7};
};

// Made the way a template is: wired first, woken when the build ends.
template <class Effect>
int PlaysWhenMade(eng::Engine& engine) {
  engine.BeginConstruction();
  auto& o = engine.CreateObject("Effect");
  auto& burst = engine.CreateObject("Burst", &o).AddComponent<eng::fx::ParticleSystem>();
  o.AddComponent<Effect>().effect = burst.SelfRef<eng::fx::ParticleSystem>();
  EXPECT_EQ(burst.playCount(), 0);
  engine.EndConstruction();
  engine.Step(1.0f / 60.0f);
  EXPECT_FALSE(burst.particles().empty());
  return burst.playCount();
}

TEST_F(CutFoodEffects, EveryGradeEffectBurstsOnceWhenItComesAliveAndAgainWhenShownAgain) {
  EXPECT_EQ(PlaysWhenMade<CutFoodPerfectEffect>(engine), 1);
  EXPECT_EQ(PlaysWhenMade<CutFoodNiceEffect>(engine), 1);
  EXPECT_EQ(PlaysWhenMade<CutFoodGoodEffect>(engine), 1);
  EXPECT_EQ(PlaysWhenMade<CutFoodBadEffect>(engine), 1);

  engine.BeginConstruction();
  auto& o = engine.CreateObject("Again");
  auto& burst = o.AddComponent<eng::fx::ParticleSystem>();
  o.AddComponent<CutFoodBadEffect>().effect = burst.SelfRef<eng::fx::ParticleSystem>();
  engine.EndConstruction();
  engine.Step(1.0f / 60.0f);
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(burst.playCount(), 2);
  // Without its burst set it does nothing (and does not crash).
  engine.CreateObject("Bare").AddComponent<CutFoodGoodEffect>();
  engine.Step(1.0f / 60.0f);
}

TEST_F(CutFoodEffects, ConfettiShowsOnlyItsGradeAndIsGoneAfterItsLifetime) {
  for (CutResultList grade : {CutResultList::PERFECT, CutResultList::BAD}) {
    auto& o = engine.CreateObject("Confetti");
    auto& bill = o.AddComponent<ConfettiBill>();
    for (int i = 0; i < 4; ++i) bill.effectList.push_back(engine.CreateObject("Shower", &o).SelfRef());
    bill.SetCutResult(grade);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(bill.effectList[static_cast<std::size_t>(i)]->activeSelf(), i == static_cast<int>(grade)) << i;
    const eng::Ref<eng::GameObject> ref = o.SelfRef();
    engine.Step(1.0f / 60.0f);  // its first frame: the 2 s start here
    Run(1.95f);
    EXPECT_TRUE(ref) << "still there just before its time";
    Run(0.1f);
    EXPECT_FALSE(ref) << "removed itself";
  }
}

TEST_F(CutFoodEffects, ConfettiWaitsOnGameTimeSoAPausedGameKeepsIt) {
  auto& o = engine.CreateObject("Confetti");
  o.AddComponent<ConfettiBill>().lifeTime = 0.5f;
  const eng::Ref<eng::GameObject> ref = o.SelfRef();
  engine.clock().SetTimeScale(0.0f);
  Run(3.0f);
  EXPECT_TRUE(ref);
  engine.clock().SetTimeScale(1.0f);
  Run(0.6f);
  EXPECT_FALSE(ref);
}

// A line with its first dash, and a template for more, between two anchors.
class DashedLine : public CutFoodEffects {
 protected:
  void SetUp() override {
    CutFoodEffects::SetUp();
    start = &engine.CreateObject("Start");
    end = &engine.CreateObject("End");
    end->transform().SetPosition({30.0f, 0.0f, 0.0f});
    auto& lineObj = engine.CreateObject("Line");
    line = &lineObj.AddComponent<CutFoodBrokenLine>();
    line->startAnchor = start->SelfRef();
    line->endAnchor = end->SelfRef();
    line->pieceTemplate = std::make_shared<const eng::Template>(eng::Template{"Dash", [](eng::GameObject& root) {
      root.AddComponent<eng::render::SlicedSprite>();
      root.AddComponent<CutFoodBrokenLinePiece>();
    }});
    eng::GameObject* first = engine.Instantiate(*line->pieceTemplate, &lineObj);
    line->linePiece = first->GetComponent<CutFoodBrokenLinePiece>()->SelfRef<CutFoodBrokenLinePiece>();
  }
  glm::vec3 DashCentre(int i) const { return line->lineObjList[static_cast<std::size_t>(i)]->transform().position(); }
  float DashLength(int i) const { return line->lineObjList[static_cast<std::size_t>(i)]->transform().localScale().y; }

  eng::GameObject* start = nullptr;
  eng::GameObject* end = nullptr;
  CutFoodBrokenLine* line = nullptr;
};

TEST_F(DashedLine, ThirtyUnitsMakeDashesOfTwoWithGapsOfOneCutOffAtTheAnchors) {
  engine.Step(0.25f);  // phase 0.25
  EXPECT_FLOAT_EQ(line->lineLength, 2.0f);
  EXPECT_FLOAT_EQ(line->lineSpace, 1.0f);
  ASSERT_EQ(line->lineCount, 11);
  EXPECT_EQ(line->lineObjList.size(), 11u);
  EXPECT_EQ(line->gameObject().childCount(), 11u);
  // The first dash runs from the start anchor to 0.75; the others are whole, 3 apart.
  EXPECT_NEAR(DashLength(0), 0.75f, 1e-4f);
  EXPECT_NEAR(DashCentre(0).x, 0.375f, 1e-4f);
  EXPECT_NEAR(DashLength(1), 2.0f, 1e-4f);
  EXPECT_NEAR(DashCentre(1).x, 2.75f, 1e-4f);
  // The last is cut at the end anchor: it would end at 30.75.
  EXPECT_NEAR(line->linePos.back().endPos.x, 30.0f, 1e-4f);
  EXPECT_NEAR(DashLength(10), 1.25f, 1e-4f);
  // Every dash stands across the line, in front, its sprite stretched to match.
  EXPECT_NEAR(line->lineAngleZ, 90.0f, 1e-3f);
  const auto* sprite = line->lineObjList[1]->sprite;
  ASSERT_NE(sprite, nullptr);
  EXPECT_NEAR(sprite->scale().y, 0.25f, 1e-5f);
  EXPECT_NEAR(sprite->dimensions().y, (2.0f - 10.0f) * 2.0f + 33.0f, 1e-4f);
  EXPECT_NEAR(line->lineObjList[1]->transform().localPosition().z, 6.0f, 1e-5f);

  // Half a period later the dashes have moved on by half a period; one fewer fits.
  engine.Step(0.25f);  // phase 0.5
  EXPECT_EQ(line->lineCount, 11);
  EXPECT_NEAR(DashLength(0), 1.5f, 1e-4f);
  EXPECT_NEAR(DashCentre(1).x, 3.5f, 1e-4f);
  engine.Step(0.25f);  // phase 0.75
  EXPECT_EQ(line->lineCount, 10);
  EXPECT_EQ(line->lineObjList.size(), 10u);
  EXPECT_EQ(line->gameObject().childCount(), 10u) << "the surplus dash is removed in that frame";
  engine.Step(0.25f);  // phase 0: the first dash is cut down to nothing
  EXPECT_EQ(line->lineCount, 11);
  EXPECT_NEAR(DashLength(0), 0.0f, 1e-4f);
  EXPECT_TRUE(std::isfinite(line->lineObjList[0]->sprite->scale().y));
}

TEST_F(DashedLine, DashesFollowMovingAnchorsAndSurplusOnesAreRemovedAtOnce) {
  engine.Step(0.25f);
  ASSERT_EQ(line->lineObjList.size(), 11u);
  // Upwards: the dashes turn with the line and keep to it.
  start->transform().SetPosition({100.0f, 50.0f, 0.0f});
  end->transform().SetPosition({100.0f, 65.0f, 0.0f});
  engine.Step(0.25f);  // phase 0.5; u = 0.5
  EXPECT_NEAR(line->lineAngleZ, 180.0f, 1e-3f);
  EXPECT_EQ(line->lineCount, 11);
  for (int i = 0; i < line->lineCount; ++i) {
    EXPECT_NEAR(DashCentre(i).x, 100.0f, 1e-3f);
    EXPECT_GE(DashCentre(i).y, 50.0f);
    EXPECT_LE(DashCentre(i).y, 65.0f);
  }
  EXPECT_NEAR(DashCentre(1).y, 50.0f + 1.5f * 1.5f - 0.5f, 1e-3f);
  // Fewer dashes: a line of ten periods and a third of a dash count fewer pieces at once.
  line->baseLineCount = 3;
  engine.Step(0.25f);
  EXPECT_EQ(line->lineCount, 3);
  EXPECT_EQ(line->lineObjList.size(), 3u);
  for (const auto& piece : line->lineObjList) EXPECT_TRUE(piece);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(line->gameObject().childCount(), 3u);
}

TEST_F(DashedLine, AnchorsAtOnePlaceShowNoDashAndTheLineComesBackWhenTheyPart) {
  engine.Step(0.25f);
  end->transform().SetPosition({0.0f, 0.0f, 0.0f});
  engine.Step(0.25f);
  EXPECT_EQ(line->lineCount, 0);
  ASSERT_EQ(line->lineObjList.size(), 1u);
  EXPECT_FALSE(line->lineObjList[0]->gameObject().activeSelf()) << "the first dash is kept, hidden";
  end->transform().SetPosition({0.0f, 30.0f, 0.0f});
  engine.Step(0.25f);
  EXPECT_EQ(line->lineCount, 10);
  EXPECT_TRUE(line->lineObjList[0]->gameObject().activeSelf());
}

}  // namespace
