// The window going away in the middle of a game: everything holds (the pen in
// the air, the release clock, the music) until the player is back and taps;
// the tap that resumes is the pause screen's alone, and the game then goes on
// exactly as it would have.
#include "GameFixture.h"
#include "audio/AudioManager.h"
#include "frame/scene/HostPause.h"
#include "dialogs/ReviewDialog.h"

namespace {

class HostPauseGame : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    pause = &engine.AddService<HostPause>();
  }
  void Script(const eng::input::TouchScript& s) { touches->SetScript(s); }
  std::int64_t Frame() const { return engine.clock().frameCount(); }
  glm::vec3 PenAt() { return Hand()->pencilObject->transform().position(); }

  HostPause* pause = nullptr;
};

TEST_F(HostPauseGame, HidingTheWindowForSixSecondsDuringAFallLeavesThePenWhereItWas) {
  Play();
  ASSERT_GT(RunUntil([&] { return Hand()->droped; }), 0);
  Run(4);  // falling
  AudioManager* audio = AudioManager::Instance();
  ASSERT_TRUE(audio && audio->IsBgmPlaying(BGM_INDEX::BGM_PEN_MAIN));

  eng::input::TouchScript hide;
  hide.Hide(Frame() + 1).Show(Frame() + 1 + 360);  // six seconds away, then back
  Script(hide);
  Run(1);  // the frame that hears of it still runs
  ASSERT_TRUE(pause->paused());
  const glm::vec3 pen = PenAt();
  const float release = Hand()->nextDropTime;
  const double gameTime = engine.clock().time();
  const float musicAt = audio->BgmChannel(BGM_INDEX::BGM_PEN_MAIN)->time();

  Run(360);
  EXPECT_EQ(PenAt(), pen) << "the pen is held in the air";
  EXPECT_EQ(Hand()->nextDropTime, release) << "the release clock stands still";
  EXPECT_EQ(engine.clock().time(), gameTime);
  EXPECT_FALSE(Game()->IsGameEnd()) << "six seconds away would have ended the game";
  EXPECT_FALSE(ReviewDialog::IsOpen());
  EXPECT_NEAR(audio->BgmChannel(BGM_INDEX::BGM_PEN_MAIN)->time(), musicAt, 1e-3f) << "the music holds too";
  EXPECT_TRUE(Active(HostPause::kOverlayName));
  EXPECT_EQ(Shown("PauseHint"), "Tap to continue");

  Run(60);  // back, but nobody has tapped yet
  EXPECT_TRUE(pause->hostVisible());
  EXPECT_TRUE(pause->paused());
  EXPECT_EQ(PenAt(), pen);

  Tap();  // down and up on the pause screen
  Run(1);
  EXPECT_FALSE(pause->paused());
  EXPECT_FALSE(Active(HostPause::kOverlayName));
  EXPECT_FALSE(Hand()->pushed) << "the tap that resumed is not a catch or a miss";
  EXPECT_TRUE(audio->IsBgmPlaying(BGM_INDEX::BGM_PEN_MAIN));
  Run(2);
  EXPECT_LT(PenAt().y, pen.y) << "the fall goes on";
  EXPECT_GT(audio->BgmChannel(BGM_INDEX::BGM_PEN_MAIN)->time(), musicAt);
}

TEST_F(HostPauseGame, TapsWhileTheWindowIsAwayDoNotResume) {
  Play();
  ASSERT_GT(RunUntil([&] { return Hand()->droped; }), 0);
  pause->SetHostVisible(engine, false);
  Run(10);
  Tap();  // a stray touch reported while hidden
  Run(5);
  EXPECT_TRUE(pause->paused());
  pause->SetHostVisible(engine, true);
  Run(5);
  EXPECT_TRUE(pause->paused()) << "coming back alone does not resume";
  Tap();
  Run(1);
  EXPECT_FALSE(pause->paused());
}

TEST_F(HostPauseGame, AGameResumedPlaysOnAsIfNothingHappened) {
  // The same catch, once straight and once with a pause just before it.
  Play();
  ASSERT_TRUE(CatchOne());
  EXPECT_EQ(Game()->Score(), 2);
  ASSERT_TRUE(RunUntil([&] { return Hand()->droped; }) > 0);
  pause->SetHostVisible(engine, false);
  Run(200);
  pause->SetHostVisible(engine, true);
  Tap();
  Run(1);
  ASSERT_FALSE(pause->paused());
  ASSERT_TRUE(RunUntil([&] { return Hand()->isStay || Game()->IsGameEnd(); }, 240) > 0);
  ASSERT_TRUE(Hand()->isStay) << "the pen still falls into the hand";
  Tap();
  ASSERT_TRUE(RunUntil([&] { return Game()->Score() == 3 || Game()->IsGameEnd(); }) > 0);
  EXPECT_EQ(Game()->Score(), 3);
}

}  // namespace
