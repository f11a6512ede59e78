#include "GameFixture.h"

#include <memory>

#include "diagnostics/bot/AutoPlayer.h"
#include "platform/engine/Camera.h"

namespace {

class AutoPlayerTest : public GameFixture {
 protected:
  bot::AutoPlayer& Install(std::unique_ptr<bot::AutoPlayer> bot) {
    bot::AutoPlayer* raw = bot.get();
    eng::input::Input::Of(engine)->SetSource(std::move(bot));
    return *raw;
  }
  // The pen's drawn height above the hand's, in screen pixels.
  float PenAboveHand() {
    const eng::Camera* camera = eng::Camera::main();
    const eng::GameObject* pen = Hand()->penObject.Get();
    return camera->WorldToScreenPoint(pen->transform().position()).y -
           camera->WorldToScreenPoint(Hand()->transform().position()).y;
  }
};

// The player model sees only the screen, so every tap comes once the pen is seen
// falling; a miss is a tap too late (the pen already past the hand), the way a
// person reacting to a falling pen misses, and most pens are caught.
TEST_F(AutoPlayerTest, ThePlayerModelTapsAtTheFallingPenAndMissesOnlyLate) {
  bot::AutoPlayer& bot = Install(std::make_unique<bot::AutoPlayer>(bot::BotPlay::Player));
  int catches = 0, lateMisses = 0, otherMisses = 0, tapsBeforeRelease = 0;
  int taps = 0;
  for (int frame = 0; frame < 60 * 60 * 30 && bot.stats().gamesFinished < 25; ++frame) {
    const bool released = Hand() && Hand()->droped;
    Run(1);
    if (bot.stats().tapsInGame == taps) continue;
    taps = bot.stats().tapsInGame;
    if (!released) {
      ++tapsBeforeRelease;
      continue;
    }
    if (!Game()->IsGameEnd())
      ++catches;
    else if (PenAboveHand() < 0.0f)
      ++lateMisses;
    else
      ++otherMisses;
  }
  ASSERT_GE(bot.stats().gamesFinished, 25);
  EXPECT_EQ(tapsBeforeRelease, 0);
  EXPECT_EQ(otherMisses, 0) << "it never taps before the pen reaches the hand";
  EXPECT_GT(lateMisses, 0);
  const double caught = static_cast<double>(catches) / (catches + lateMisses);
  EXPECT_GT(caught, 0.7) << catches << " catches, " << lateMisses << " late taps";
  EXPECT_LT(caught, 0.98) << "a human reaction time misses now and then";
}

// Perfect play reads the hand and never mistimes a tap: without slips it keeps
// catching, wave after wave.
TEST_F(AutoPlayerTest, PerfectPlayWithoutSlipsCatchesPenAfterPen) {
  Install(std::make_unique<bot::AutoPlayer>(bot::BotPlay::Perfect, 1.0f));
  ASSERT_GT(RunUntil([&] { return Game() && Game()->IsGameStart(); }, 600), 0);
  EXPECT_GT(RunUntil([&] { return Game()->Score() >= 25 || Game()->IsGameEnd(); }, 60 * 60 * 3), 0);
  EXPECT_FALSE(Game()->IsGameEnd());
  EXPECT_GE(Game()->Score(), 25);
}

}  // namespace
