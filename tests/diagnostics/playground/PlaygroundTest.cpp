// The debug playground in the whole game, headless, played through scripted
// touches: in from the title's debug button, the stick rolls the ball, a dash
// into a thin wall is stopped, sparks come and go, the back key leaves.
#include <gtest/gtest.h>

#include "../../pencatch/GameFixture.h"
#include "core/DebugManager.h"
#include "diagnostics/playground/PlaygroundScript.h"
#include "diagnostics/tools/AddStress.h"
#include "frame/scene/SceneManager.h"
#include "mathutil/DontGoThroughThings.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Screen pixels (y up) of a point in design units (origin at the middle).
glm::vec2 Screen(float x, float y) { return {375.0f + x, 667.0f + y}; }
const glm::vec2 kDebugButton = Screen(-300, 590);
const glm::vec2 kStick = Screen(-230, -520);
const glm::vec2 kAction = Screen(230, -520);

class Playground : public GameFixture {
 protected:
  void SetUp() override {
    DebugManager::SetDebug(true);
    GameFixture::SetUp();
  }
  void TearDown() override {
    GameFixture::TearDown();
    DebugManager::SetDebug(false);
  }
  void Script(const eng::input::TouchScript& s) { touches->SetScript(s); }
  std::int64_t Next() const { return engine.clock().frameCount() + 1; }
  bool Open() {
    if (!Active("DebugButton")) return false;
    eng::input::TouchScript s;
    s.Tap(Next(), 0, kDebugButton);
    Script(s);
    Run(2);
    RunUntilNoFade();
    return SceneManager::Instance()->CheckNowScene(SceneType::PLAYGROUND);
  }
  eng::Rigidbody* Ball() {
    auto* script = engine.FindObjectOfType<PlaygroundScript>();
    return script ? script->ball.Get() : nullptr;
  }
  int Count(const std::string& name) {
    int n = 0;
    engine.ForEachObject([&](eng::GameObject& o) { n += o.name() == name && !o.IsDestroyQueued(); });
    return n;
  }
  // Puts the ball at rest at `at`, heading right, and dashes.
  void DashRightFrom(glm::vec3 at) {
    eng::Rigidbody* ball = Ball();
    ball->SetPosition(at);
    ball->gameObject().GetComponent<DontGoThroughThings>()->Teleported();
    ball->SetVelocity({20.0f, 0.0f, 0.0f});
    eng::input::TouchScript s;
    s.Tap(Next(), 1, kAction);
    Script(s);
    Run(2);
  }
};

TEST_F(Playground, TheStickRollsTheBallAndTheBackKeyLeavesForTheTitle) {
  ASSERT_TRUE(Open());
  ASSERT_NE(Ball(), nullptr);
  const glm::vec3 start = Ball()->position();
  eng::input::TouchScript s;
  const std::int64_t f = Next();
  s.Down(f, 0, kStick);
  for (int i = 1; i <= 6; ++i) s.Move(f + i, 0, kStick + glm::vec2(20.0f * static_cast<float>(i), 0.0f));
  s.Up(f + 60, 0);
  Script(s);
  Run(20);
  EXPECT_GT(Ball()->velocity().x, 0.8f * PlaygroundScript::ROLL_SPEED) << "rolling right at full strength";
  EXPECT_NEAR(Ball()->velocity().y, 0.0f, 1.0f);
  EXPECT_GT(Ball()->position().x, start.x + 40.0f);
  Run(50);
  PressBack();
  RunUntilNoFade();
  EXPECT_TRUE(SceneManager::Instance()->CheckNowScene(SceneType::MAIN_GAME));
  EXPECT_TRUE(Active("TitleRoot"));
  EXPECT_TRUE(Open()) << "and in again";
}

TEST_F(Playground, ADashIntoAThinWallIsStoppedByTheGuardAndOnlyByIt) {
  ASSERT_TRUE(Open());
  // ThinWallA stands at world x 117 to 123, y 100 to 360; a dash covers 104 units a step.
  DashRightFrom({60.0f, 190.0f, 0.0f});
  Run(30);
  EXPECT_LT(Ball()->position().x, 117.0f) << "stopped in front of the wall";
  EXPECT_GE(Count("Sparks"), 1) << "sparks where it hit";
  Run(60);
  EXPECT_EQ(Count("Sparks"), 0) << "the effect removed itself";

  Ball()->gameObject().GetComponent<DontGoThroughThings>()->SetEnabled(false);
  DashRightFrom({60.0f, 190.0f, 0.0f});
  Run(3);
  EXPECT_GT(Ball()->position().x, 123.0f) << "unguarded, the same dash goes through";
}

TEST_F(Playground, CrossingThePulsingTargetBurstsIntoSparks) {
  ASSERT_TRUE(Open());
  // The target's trigger: world (250, 370), radius 36; the dash jumps over most of it.
  DashRightFrom({150.0f, 370.0f, 0.0f});
  Run(4);
  EXPECT_EQ(Count("BigSparks"), 1);
  Run(90);
  EXPECT_EQ(Count("BigSparks"), 0);
}

TEST_F(Playground, TheLoadButtonRunsTheLoadUntilThePlaygroundCloses) {
  ASSERT_TRUE(Open());
  AddStress* load = engine.FindObjectOfType<AddStress>();
  ASSERT_NE(load, nullptr);
  eng::input::TouchScript s;
  s.Tap(Next(), 0, Screen(290, 550));
  Script(s);
  Run(3);
  EXPECT_TRUE(load->IsMainLoadRunning());
  EXPECT_EQ(load->IsWorkerLoadRunning(), StressThreads::Available());
  EXPECT_EQ(Shown("LoadText"), "LOAD: on");
  PressBack();
  RunUntilNoFade();
  EXPECT_FALSE(load->IsMainLoadRunning()) << "the load stops with its screen";
  EXPECT_FALSE(load->IsWorkerLoadRunning());
  EXPECT_FALSE(load->m_addStressOnSubThread.load());
}

class TitleWithoutDebug : public GameFixture {};

TEST_F(TitleWithoutDebug, HasNoDebugButton) {
  EXPECT_TRUE(Active("TitleRoot"));
  EXPECT_FALSE(Active("DebugButton"));
  EXPECT_EQ(engine.Find("DebugTool"), nullptr);
}

}  // namespace
