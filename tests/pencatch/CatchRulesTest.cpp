// Which taps catch: only a fresh tap while the pen is inside the hand. A tap
// once the pen has fallen through, or a finger that was already down when the
// pen was let go, is not one.
#include "GameFixture.h"

#include "platform/physics/Rigidbody.h"

namespace {

class CatchRulesTest : public GameFixture {
 protected:
  // How far the pen is above the hand (below: negative).
  float PenAboveHand() {
    return Hand()->pencilRigid.Get()->position().y - Hand()->transform().position().y;
  }
  void HoldFinger() {
    eng::input::TouchScript script;
    script.Down(engine.clock().frameCount() + 1, 0, {375.0f, 667.0f});
    touches->SetScript(script);
    Run(1);
  }
  void LiftFinger() {
    eng::input::TouchScript script;
    script.Up(engine.clock().frameCount() + 1, 0);
    touches->SetScript(script);
    Run(1);
  }
};

TEST_F(CatchRulesTest, ATapAfterThePenHasFallenThroughTheHandIsAMiss) {
  Play();
  ASSERT_TRUE(RunUntilPenInZone());
  // Well below the hand (it leaves the hand's zone about 1.3 below), yet
  // before the two seconds after the release are up.
  ASSERT_GT(RunUntil([&] { return PenAboveHand() < -4.0f || Game()->IsGameEnd(); }, 240), 0);
  ASSERT_FALSE(Game()->IsGameEnd());
  eng::Log::Clear();
  Tap();
  EXPECT_TRUE(Game()->IsGameEnd()) << "the hand closed on nothing";
  EXPECT_FALSE(eng::Log::Contains("キャッチ！！"));
  EXPECT_EQ(Game()->Score(), 1) << "no catch was counted";
}

TEST_F(CatchRulesTest, AFingerHeldDownThroughTheReleaseIsNoTap) {
  Play();
  Run(2);
  ASSERT_FALSE(Hand()->droped);
  HoldFinger();  // before the release: ignored, and then held
  ASSERT_TRUE(RunUntilPenInZone());
  Run(2);
  EXPECT_FALSE(Game()->IsGameEnd()) << "the held finger did not close the hand";
  EXPECT_FALSE(eng::Log::Contains("キャッチ！！"));
  EXPECT_EQ(Hand()->handMoveState, PenCatchPlayer::HAND_MOVE::NONE);
  // Lifting is no tap either; a fresh tap is, and catches.
  LiftFinger();
  EXPECT_FALSE(Game()->IsGameEnd());
  ASSERT_TRUE(Hand()->isStay);
  eng::Log::Clear();
  Tap();
  EXPECT_TRUE(eng::Log::Contains("キャッチ！！"));
  EXPECT_FALSE(Game()->IsGameEnd());
}

TEST_F(CatchRulesTest, APenNumberAtTheTemplateCountIsRefusedNotReadPastTheEnd) {
  auto* m = PenCatchPlayerManager::Instance();
  ASSERT_NE(m, nullptr);
  const int kinds = PenCatchPlayerManager::PEN_KINDS;
  EXPECT_NE(m->GetPenObject(kinds - 1), nullptr) << "the last pen there is";
  eng::Log::Clear();
  for (int bad : {kinds, kinds + 1, -1}) {
    EXPECT_EQ(m->GetPenObject(bad), nullptr) << bad;
    EXPECT_TRUE(eng::Log::Contains("pen number out of range: " + std::to_string(bad), eng::LogLevel::Error)) << bad;
  }
  // Drawn numbers stay below the count.
  for (int i = 0; i < 500; ++i) {
    const int drawn = m->GetCreatePenNum(0);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, kinds);
  }
}

}  // namespace
