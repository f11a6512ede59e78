// A game from the title to the result and back, played with taps.
#include "GameFixture.h"

#include "audio/AudioManager.h"
#include "platform/engine/Log.h"

namespace {

using Event = eng::analytics::RecordingSink::Event;
using Kind = eng::analytics::RecordingSink::Kind;

class PenCatchFlowTest : public GameFixture {};

TEST_F(PenCatchFlowTest, BootShowsTheTitleWithAFreshGame) {
  EXPECT_EQ(engine.activeScene().name(), "Scene_Main");
  ASSERT_NE(Game(), nullptr);
  ASSERT_NE(Hand(), nullptr);
  EXPECT_TRUE(Active("TitleRoot"));
  EXPECT_FALSE(Active("PenCatchUI"));
  EXPECT_FALSE(Active("ResultRoot"));
  EXPECT_EQ(Shown("ScoreText"), "0");
  EXPECT_FALSE(Game()->IsGameStart());
  // The title's furniture: the gear's hint names what it opens, and the
  // second row holds Skin and Cut food side by side, alike.
  EXPECT_EQ(Shown("OptionHint"), "Options");
  EXPECT_EQ(engine.FindIncludingInactive("ComingSoon"), nullptr);
  const eng::Transform& skin = engine.Find("SkinButton")->transform();
  const eng::Transform& cut = engine.Find("CutFoodButton")->transform();
  EXPECT_EQ(skin.localPosition().y, cut.localPosition().y);
  EXPECT_EQ(skin.localPosition().x, -cut.localPosition().x);
  EXPECT_EQ(skin.localScale(), cut.localScale());
  // Three seconds is longer than the longest release delay of wave 1, 1.44 s, so a release clock
  // that ran on the title would show here.
  RunSeconds(3.0f);
  EXPECT_FALSE(Hand()->droped) << "nothing moves before Play";
}

TEST_F(PenCatchFlowTest, ThreeCatchesThenAMiss) {
  eng::Log::Clear();
  Play();
  EXPECT_TRUE(eng::Log::Contains("スタート:Level_0"));
  EXPECT_EQ(Shown("ScoreText"), "1");
  EXPECT_FALSE(Active("TitleRoot"));
  EXPECT_TRUE(Active("PenCatchUI"));

  for (int caught = 1; caught <= 3; ++caught) {
    ASSERT_TRUE(CatchOne()) << "pen " << caught;
    // The count is the pen now in play, so after the first catch it reads 2.
    EXPECT_EQ(Shown("ScoreText"), std::to_string(caught + 1));
  }
  EXPECT_EQ(eng::Log::Count("キャッチ！！"), 3u);

  // The fourth pen: tap the moment it is released, while it is still above the hand.
  ASSERT_GT(RunUntil([&] { return Hand()->droped; }), 0);
  // The finger goes down one frame after the release, before the pen has reached the hand's zone,
  // so the game ends within this same step.
  Tap();
  EXPECT_TRUE(Game()->IsGameEnd());
  EXPECT_TRUE(Active("HandClosed")) << "the hand stays closed after a miss";
  Game()->GameEnd();  // a second end changes nothing
  EXPECT_EQ(eng::Log::Count("終了:本数_4"), 1u);
  EXPECT_EQ(Shown("ResultScoreText"), "3");
  // Both are stored as counts, three pens caught plus the one missed. On a fresh save folder the
  // total and the best are therefore equal.
  EXPECT_EQ(Saved("PREF_ALL_LEVEL"), 4);
  EXPECT_EQ(Saved("PREF_HIGH_LEVEL"), 4);
  EXPECT_FALSE(Active("ResultRoot")) << "the result waits a second";
  // No frame has run since the tap's own step ended the game, so 59 and then 1 more make exactly
  // one second.
  Run(59);
  EXPECT_FALSE(Active("ResultRoot"));
  Run(1);
  EXPECT_TRUE(Active("ResultRoot"));

  // The whole list is compared, so a second finish event from the repeated GameEnd would fail too.
  // The start carries the stored best, 0 on a fresh save.
  const std::vector<Event> expected = {{Kind::GameStarted, false, 0.0, "Stage_0"},
                                       {Kind::GameFinished, true, 0.0, "本数_4"}};
  EXPECT_EQ(events.Events(), expected);
}

TEST_F(PenCatchFlowTest, NoTapEndsTheGameTwoSecondsAfterTheRelease) {
  Play();
  ASSERT_GT(RunUntil([&] { return Hand()->droped; }), 0);
  const int frames = RunUntil([&] { return Game()->IsGameEnd(); });
  // Two seconds are 120 frames; one frame of slack is allowed on either side.
  EXPECT_GE(frames, 119);
  EXPECT_LE(frames, 121);
  EXPECT_EQ(Shown("ResultScoreText"), "0");
  EXPECT_EQ(Saved("PREF_ALL_LEVEL"), 1) << "the count of a game lost on its first pen is 1";
  ASSERT_EQ(events.Events().size(), 2u);
  EXPECT_EQ(events.Events()[1].level, "本数_1");
}

TEST_F(PenCatchFlowTest, TapsBeforeTheReleaseAndSecondTapsAreIgnored) {
  Play();
  // Ten frames are about 0.17 s, well short of wave 1's smallest release delay of 0.77 s, so the
  // pen is still held when the tap comes.
  Run(10);
  Tap();
  EXPECT_FALSE(Game()->IsGameEnd());
  EXPECT_TRUE(Active("HandOpen")) << "not even the hand closes";
  ASSERT_TRUE(RunUntilPenInZone());
  Tap();
  EXPECT_TRUE(Active("HandClosed"));
  Run(5);
  Tap();  // the pen now lies still in the hand; this tap must not count
  EXPECT_FALSE(Game()->IsGameEnd());
  ASSERT_GT(RunUntil([&] { return Game()->Score() == 2; }), 0);
  EXPECT_TRUE(Active("HandOpen")) << "open again for the next pen";
}

TEST_F(PenCatchFlowTest, TheResultButtonBringsAFreshScreenWithTheTitle) {
  Play();
  ASSERT_TRUE(CatchOne());
  ASSERT_GT(RunUntil([&] { return Game()->IsGameEnd(); }), 0);
  RunSeconds(1.0f);
  // A copy, because the new screen draws its first pen into the same history and would otherwise
  // be compared with itself.
  std::vector<int> history = SceneManager::Instance()->penHistory;
  // This reference turns empty once the object is destroyed, which is how the test sees that the
  // old screen is really gone.
  eng::Ref<eng::GameObject> oldScreen = Game()->gameObject().SelfRef();
  PenCatchResultManager::Instance()->ClickNextButton();
  // The second click comes before any frame has run. It must not bring up another screen, which
  // the count of game managers below checks.
  PenCatchResultManager::Instance()->ClickNextButton();
  RunUntilNoFade();
  EXPECT_FALSE(oldScreen);
  ASSERT_NE(Game(), nullptr);
  EXPECT_FALSE(Game()->IsGameStart());
  EXPECT_EQ(Game()->Score(), 0);
  EXPECT_TRUE(Active("TitleRoot"));
  EXPECT_EQ(engine.FindObjectsOfType<PenCatchGameManager>().size(), 1u) << "one game screen, not two";

  // The new screen's first pen is none of the previous game's last pens.
  const int firstPen = Hand()->penNumPrev;
  EXPECT_EQ(std::count(history.begin(), history.end(), firstPen), 0);
  EXPECT_EQ(SceneManager::Instance()->penHistory.back(), firstPen);

  Play();
  ASSERT_GT(RunUntil([&] { return Game()->IsGameEnd(); }), 0);
  // The first game ended with a count of 2 and this one, lost on its first pen, with 1: the total
  // is 3 while the best stays 2.
  EXPECT_EQ(Saved("PREF_ALL_LEVEL"), 3);
  EXPECT_EQ(Saved("PREF_HIGH_LEVEL"), 2);
  // Events 0 and 1 are the first game's start and finish, so index 2 is the second game's start.
  EXPECT_EQ(events.Events()[2].level, "Stage_2") << "the best so far goes with the start";
}

TEST_F(PenCatchFlowTest, TheBackKeyOnTheTitleOrInAGameOnlyPlaysTheClick) {
  PressBack();
  // PressBack has stepped only one frame, so the click is still sounding.
  EXPECT_TRUE(AudioManager::Instance()->IsSePlaying(SE_INDEX::BUTTON_COMMON));
  EXPECT_TRUE(Active("TitleRoot"));
  Play();
  PressBack();
  EXPECT_FALSE(Game()->IsGameEnd());
  EXPECT_TRUE(Active("PenCatchUI"));
}

}  // namespace
