/*
 * Checks how a SingletonCustom finds, keeps and replaces its one instance, and how a
 * ComponentExtension's delayed call follows the game clock. Each test builds its own engine, adds
 * components to objects and steps it by hand at 1/60 s. The effects of a destroyed object are read
 * after at least one such step.
 */
#include <gtest/gtest.h>

#include "core/ComponentExtension.h"
#include "core/SingletonCustom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

class TestManager : public SingletonCustom<TestManager> {
 public:
  int resumes = 0;
  void Resume() override { ++resumes; }
};

TEST(SingletonTest, MissingInstanceLogsAndIsFoundOnceItExists) {
  eng::Engine engine;
  eng::Log::Clear();
  EXPECT_EQ(TestManager::Instance(), nullptr);
  // The type name is joined straight to the text, so the missing space is part of the match.
  EXPECT_TRUE(eng::Log::Contains("TestManageris nothing", eng::LogLevel::Error));
  auto& m = engine.CreateObject("manager").AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), &m);
}

TEST(SingletonTest, ASecondObjectDestroysItselfAndTheFirstStays) {
  eng::Engine engine;
  auto& first = engine.CreateObject("first").AddComponent<TestManager>();
  auto& second = engine.CreateObject("second").AddComponent<TestManager>();
  EXPECT_EQ(second.resumes, 1) << "Resume runs whatever the check said";
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(engine.Find("second"), nullptr);
  EXPECT_EQ(TestManager::Instance(), &first);
  EXPECT_TRUE(first.CheckInstance());
}

TEST(SingletonTest, DestroyingTheInstanceLetsTheNextReadSearchAgain) {
  eng::Engine engine;
  auto& first = engine.CreateObject("first").AddComponent<TestManager>();
  auto& spare = engine.CreateObject("spare");
  // Inactive, so the second manager's check waits until the first is gone; added to an active
  // object, it would destroy itself as in the test above.
  spare.SetActive(false);
  auto& second = spare.AddComponent<TestManager>();
  engine.Destroy(&first.gameObject());
  engine.Step(1.0f / 60.0f);
  spare.SetActive(true);
  EXPECT_EQ(TestManager::Instance(), &second);
  EXPECT_EQ(second.resumes, 1);
}

TEST(ComponentExtensionTest, WaitAfterExecRunsOnceAfterScaledTimeAndEndsWithItsComponent) {
  eng::Engine engine;
  auto& obj = engine.CreateObject("o");
  auto& c = obj.AddComponent<ComponentExtension>();
  int ran = 0;
  c.WaitAfterExec(0.5f, [&] { ++ran; });
  engine.clock().SetTimeScale(0.0f);
  for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
  EXPECT_EQ(ran, 0) << "stands still at time scale 0";
  engine.clock().SetTimeScale(1.0f);
  // 30 steps of 1/60 s make up the 0.5 s, the frames at scale 0 having counted for nothing.
  for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);
  EXPECT_EQ(ran, 1);

  c.WaitAfterExec(0.5f, [&] { ++ran; });
  // Destroyed with the wait pending: 60 steps, twice its length, must not run it.
  engine.Destroy(&c);
  for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
  EXPECT_EQ(ran, 1);
}

}  // namespace
