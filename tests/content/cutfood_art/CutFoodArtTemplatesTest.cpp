// The cut-food art templates as the game makes them: every name builds, the
// guests take their moods from the animator's flags, and the effects run and
// clear up through the engine loop.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Content.h"
#include "content/CutFoodArtTemplates.h"
#include "content/cutfood_models/GuestPoser.h"
#include "cutfood/CutResultList.h"
#include "cutfood/effects/ConfettiBill.h"
#include "cutfood/effects/CutFoodBrokenLine.h"
#include "cutfood/effects/CutFoodGradeEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/fx/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/toolkit/SpriteCollections.h"

namespace {

namespace cm = content::cutfood_models;

// Each test gets its own engine with a 750 x 1334 null renderer and the registered content, so
// templates can be made by name without drawing anything. Objects change only when a test steps
// the engine through Run.
class CutFoodArt : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddService<eng::render::NullRenderer>(750, 1334);
    // The sprite collections are static and outlast the engine, so the folder is loaded just when
    // no earlier test has done it.
    if (eng::render::SpriteCollections::Names().empty()) eng::render::SpriteCollections::LoadFolder(PENCATCH_SPRITES_DIR);
    content::RegisterAll(engine);
  }
  void Run(float seconds) {
    // The small slack keeps rounding from buying an extra frame: Run(0.1f) takes 6 steps, although
    // the summed t may end a hair below 0.1.
    for (float t = 0.0f; t < seconds - 1e-6f; t += 1.0f / 60.0f) engine.Step(1.0f / 60.0f);
  }
  eng::GameObject& Make(const std::string& name) {
    eng::GameObject* o = engine.Instantiate(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  eng::Engine engine{3};
};

TEST_F(CutFoodArt, EveryModelTemplateBuildsWithItsMeshesAndNoComplaint) {
  // The log is shared by the whole run, so the count taken here marks where this test's own lines
  // begin.
  const std::size_t logBefore = eng::Log::Lines().size();
  std::vector<std::string> names{content::kCutFoodBoardTemplate, content::kCutFoodKnifeSmallTemplate, content::kCutFoodKnifeBigTemplate};
  for (int k = 0; k < 6; ++k) names.push_back(content::CutFoodPlateTemplate(k));
  for (int k = 0; k < 5; ++k) names.push_back(content::CutFoodDecorationTemplate(k));
  // The three fixed names come first, so plate kind 0 sits at index 3 and kind 5 at index 8. These
  // two checks pin both ends of the plate order.
  EXPECT_EQ(names[3], "CutFood_Plate_DISH");
  EXPECT_EQ(names[8], "CutFood_Plate_WOOD_DISH_L");
  for (const std::string& name : names) {
    eng::GameObject& o = Make(name);
    EXPECT_FALSE(o.GetComponents<eng::render::MeshRenderer>().empty()) << name;
  }
  // Guests are checked apart from the other models: their limbs are child objects reached by path
  // under Figure, and the mesh is looked for on the limb itself.
  for (int k = 0; k < 6; ++k) {
    eng::GameObject& guest = Make(content::CutFoodGuestTemplate(k));
    EXPECT_NE(guest.GetComponent<eng::fx::Animator>(), nullptr);
    EXPECT_NE(guest.Find("Figure/Head"), nullptr);
    EXPECT_NE(guest.Find("Figure/RightLeg")->GetComponent<eng::render::MeshRenderer>(), nullptr);
  }
  for (int g = 0; g < 4; ++g) Make(content::CutFoodGradeEffectTemplate(g));
  Make(content::kCutFoodConfettiTemplate);
  Make(content::kCutFoodDashedLineTemplate);
  Make(content::kCutFoodSparkleTemplate);
  // Gives every object made above a few frames, so that complaints from their updates are in the
  // log too before it is read.
  Run(0.1f);
  for (std::size_t i = logBefore; i < eng::Log::Lines().size(); ++i)
    EXPECT_EQ(eng::Log::Lines()[i].level, eng::LogLevel::Info) << eng::Log::Lines()[i].text;
  // Kind 0 has materials to swap in while kind 2 has none, so an empty list is a valid answer and
  // not a failed lookup.
  EXPECT_FALSE(content::CutFoodPlateMaterials(0).empty());
  EXPECT_TRUE(content::CutFoodPlateMaterials(2).empty()) << "the basket keeps its look";
}

// One guest is taken through all four moods in turn. Each step clears the flag of the mood before,
// sets the next and runs some frames, as the poser reads the flags and moves the limbs in the
// engine loop.
TEST_F(CutFoodArt, AGuestTakesItsMoodFromTheAnimatorFlags) {
  eng::GameObject& guest = Make(content::CutFoodGuestTemplate(2));
  auto* animator = guest.GetComponent<eng::fx::Animator>();
  auto* poser = guest.GetComponent<cm::GuestPoser>();
  eng::Transform& leftArm = guest.Find("Figure/LeftArm")->transform();
  eng::Transform& leftLeg = guest.Find("Figure/LeftLeg")->transform();
  Run(0.1f);
  EXPECT_EQ(poser->mood(), cm::GuestMood::Idle);

  animator->SetBool("isWalking", true);
  animator->SetBool("isIdling", false);
  Run(0.15f);
  EXPECT_EQ(poser->mood(), cm::GuestMood::Walking);
  // A single angle would not prove movement, so the leg is sampled twice, 0.3 s apart, and must
  // have turned by more than 10 degrees in between.
  const float stride = leftLeg.localEulerAngles().x;
  Run(0.3f);
  EXPECT_GT(std::abs(leftLeg.localEulerAngles().x - stride), 10.0f) << "the legs swing";

  animator->SetBool("isWalking", false);
  animator->SetBool("isGlad", true);
  Run(0.2f);
  EXPECT_EQ(poser->mood(), cm::GuestMood::Glad);
  // Turns the direction of a hanging arm, -y, by the arm's rotation and compares it with straight
  // up. The dot product is the cosine of the angle between them, so above 0.5 means within 60
  // degrees of vertical.
  EXPECT_GT(glm::dot(leftArm.localRotation() * glm::vec3(0.0f, -1.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f)), 0.5f)
      << "the arm points up";

  animator->SetBool("isGlad", false);
  animator->SetBool("isHardDay", true);
  // The pivot is the shoulder's place at rest, so the drop is measured from this guest's own build
  // and not from a fixed height.
  const glm::vec3 restShoulder = poser->pivots[static_cast<std::size_t>(cm::GuestLimb::LeftArm)];
  Run(0.2f);
  EXPECT_EQ(poser->mood(), cm::GuestMood::HardDay);
  EXPECT_LT(leftArm.localPosition().y, restShoulder.y - 0.05f) << "shoulders down";
}

TEST_F(CutFoodArt, TheConfettiShowsItsGradeAndClearsItselfAway) {
  eng::GameObject& confetti = Make(content::kCutFoodConfettiTemplate);
  auto* bill = confetti.GetComponent<ConfettiBill>();
  ASSERT_EQ(bill->effectList.size(), 4u);
  bill->SetCutResult(CutResultList::BAD);
  // BAD is the last of the four grades, so index 3 alone may be active; the other three must be
  // switched off, not just left idle.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(bill->effectList[i]->activeSelf(), i == 3) << i;
  EXPECT_TRUE(bill->effectList[3]->GetComponentInChildren<eng::fx::ParticleSystem>()->IsPlaying());
  // The confetti destroys itself during the runs below, after which the plain reference must not
  // be used. The Ref turns false once the object is gone.
  const eng::Ref<eng::GameObject> ref = confetti.SelfRef();
  // Brackets the clear-up: still there after 1.9 s, gone by 2.1 s.
  Run(1.9f);
  EXPECT_TRUE(ref);
  Run(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(CutFoodArt, AGradeEffectBurstsWhenMadeAndTheDashedLineGrowsItsDashesFromItsTemplate) {
  eng::GameObject& effect = Make(content::CutFoodGradeEffectTemplate(0));
  auto* perfect = effect.GetComponent<CutFoodPerfectEffect>();
  ASSERT_NE(perfect, nullptr);
  // No frame has run since the effect was made, so it must start playing while it is being built.
  EXPECT_TRUE(perfect->effect->IsPlaying());
  EXPECT_EQ(content::CutFoodGradeEffectTemplate(3), "CutFood_GradeEffect_BAD");
  EXPECT_NE(Make("CutFood_GradeEffect_BAD").GetComponent<CutFoodBadEffect>(), nullptr);

  eng::GameObject& lineObj = Make(content::kCutFoodDashedLineTemplate);
  auto* line = lineObj.GetComponent<CutFoodBrokenLine>();
  auto& a = engine.CreateObject("A");
  auto& b = engine.CreateObject("B");
  // Puts the two anchors 300 apart; with both at the origin the line would have no length to fill
  // with dashes.
  b.transform().SetPosition({0.0f, 300.0f, 0.0f});
  line->startAnchor = a.SelfRef();
  line->endAnchor = b.SelfRef();
  Run(0.1f);
  EXPECT_GE(line->lineCount, 10);
  ASSERT_EQ(line->lineObjList.size(), static_cast<std::size_t>(line->lineCount));
  // Each entry is tested before it is followed, as an empty one would crash the test instead of
  // failing it.
  for (const auto& piece : line->lineObjList) {
    ASSERT_TRUE(piece);
    ASSERT_NE(piece->sprite, nullptr);
    EXPECT_EQ(piece->sprite->CurrentSpriteName(), "dash_line");
  }
}

}  // namespace
