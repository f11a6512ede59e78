/*
 * Checks how cTween takes its launch arguments and keeps its registry. The static Launch adds a
 * component, launches a tween on the object and records both as handles in mTweensList, while the
 * member Launch only reads the table. The list is static and outlives each engine, so the fixture
 * empties it before every test.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tween/cTween.h"

namespace {

using TYPE = cTween::TYPE;
using SHOW_LOG_TYPE = cTween::SHOW_LOG_TYPE;

class cTweenTest : public ::testing::Test {
 protected:
  cTweenTest() {
    cTween::mTweensList.clear();
    eng::Log::Clear();
  }
  eng::Engine engine{1};
  eng::GameObject& target = engine.CreateObject("target");
};

TEST_F(cTweenTest, LaunchTakesInTheTimeAndTheDelay) {
  auto& tween = target.AddComponent<cTween>();
  // A value other than 0, so that the reset by Launch can be seen.
  tween.mAniTime = 3.0f;
  tween.Launch(*Hash("type", TYPE::SCALE, "delay", 0.75f));
  EXPECT_EQ(tween.mAniTime, 0.0f);
  EXPECT_EQ(tween.mDelayTime, 0.75f);
  // The delay drops to 0 instead of keeping the 0.75 of the launch before.
  tween.Launch(*Hash("type", TYPE::VALUE, "delay", 2));  // an int, not cleaned
  EXPECT_EQ(tween.mDelayTime, 0.0f) << "a delay that is not a float counts as 0";
}

TEST_F(cTweenTest, ABadTypeWarnsByLogLevelAndChangesNothing) {
  struct Case {
    SHOW_LOG_TYPE level;
    bool warns;
  };
  for (const Case& c : {Case{SHOW_LOG_TYPE::VERVOSE, true}, Case{SHOW_LOG_TYPE::WARNING, true},
                        Case{SHOW_LOG_TYPE::ERROR, false}, Case{SHOW_LOG_TYPE::NONE, false}}) {
    auto& tween = target.AddComponent<cTween>();
    tween.SHOW_LOG = c.level;
    tween.mAniTime = 1.0f;
    tween.mDelayTime = 2.0f;
    // Three bad tables: an enum value that is refused, a plain int in place of the enum, and no
    // type at all. The last one carries a delay of 0.5, which must not replace the 2.0 set above.
    for (const auto& args : {*Hash("type", static_cast<TYPE>(7)), *Hash("type", 1), *Hash("delay", 0.5f)}) {
      eng::Log::Clear();
      tween.Launch(args);
      EXPECT_EQ(eng::Log::Contains("無効なタイプ", eng::LogLevel::Warning), c.warns);
    }
    EXPECT_EQ(tween.mAniTime, 1.0f);
    EXPECT_EQ(tween.mDelayTime, 2.0f);
  }
}

TEST_F(cTweenTest, LaunchingTwiceRegistersTheFirstTweenBothTimes) {
  cTween::Launch(target, *Hash("type", TYPE::POS));
  cTween::Launch(target, *Hash("type", TYPE::ROTATE, "delay", 1.0f));
  const auto tweens = target.GetComponents<cTween>();
  ASSERT_EQ(tweens.size(), 2u);
  ASSERT_EQ(cTween::mTweensList.size(), 2u);
  // Each launch adds a component but then takes the first one on the object. Both entries
  // therefore point to tweens[0], and tweens[1] is never launched.
  EXPECT_EQ(cTween::mTweensList[0].tween.Get(), tweens[0]);
  EXPECT_EQ(cTween::mTweensList[1].tween.Get(), tweens[0]);
  EXPECT_EQ(cTween::mTweensList[1].obj.Get(), &target);
  EXPECT_EQ(tweens[0]->mDelayTime, 1.0f) << "the second launch went to the first tween";
  EXPECT_EQ(tweens[1]->mDelayTime, 0.0f);
}

TEST_F(cTweenTest, MoveFromCleansTheCallersTableAndLaunches) {
  // Without cleaning, "Type" would not be found as "type", and the int delay would count as 0.
  auto args = *Hash("Type", TYPE::POS, "Delay", 1);
  cTween::MoveFrom(target, args);
  EXPECT_TRUE(args.Find("Delay")->Is<float>());
  ASSERT_EQ(cTween::mTweensList.size(), 1u);
  EXPECT_EQ(cTween::mTweensList[0].tween->mDelayTime, 1.0f);

  auto moveTo = *Hash("Time", 2);
  cTween::MoveTo(target, moveTo);
  EXPECT_TRUE(moveTo.Find("Time")->Is<float>());
  EXPECT_EQ(cTween::mTweensList.size(), 1u) << "MoveTo launches nothing";
}

TEST_F(cTweenTest, RegistryEntriesOutliveTheirObjectsAsEmptyHandles) {
  cTween::Launch(target, *Hash("type", TYPE::COLOR));
  engine.Destroy(&target);
  // The handles are checked after a frame has run, since Destroy was only called between frames.
  engine.Step(1.0f / 60.0f);
  ASSERT_EQ(cTween::mTweensList.size(), 1u);
  EXPECT_FALSE(cTween::mTweensList[0].obj);
  EXPECT_FALSE(cTween::mTweensList[0].tween);
}

TEST_F(cTweenTest, FreshTweensAndTheSharedCurves) {
  auto& tween = target.AddComponent<cTween>();
  EXPECT_EQ(tween.mPlayMode, cTween::PLAY_MODE::PLAY);
  EXPECT_EQ(tween.mEaseType, cTween::EASE_TYPE::easeInQuad);
  EXPECT_TRUE(tween.mMovePos.empty());
  EXPECT_EQ(cTween::Defaults::up, glm::vec3(0, 1, 0));
  // Progress is not clamped: at 2, the quadratic curve from 0 to 1 gives 2 * 2 = 4.
  EXPECT_EQ(cTween::Ease(cTween::EASE_TYPE::easeInQuad, 0, 1, 2), 4.0f);
  // From 350 to 10 the short way is 20 degrees across the full turn. Half of it gives 360, which
  // is not wrapped to 0.
  EXPECT_FLOAT_EQ(cTween::clerp(350, 10, 0.5f), 360.0f);
  EXPECT_EQ(std::string(cTween::PARAM_LIST::IGNORE_TIME_SCLAE), "ignoretimescale");
}

}  // namespace
