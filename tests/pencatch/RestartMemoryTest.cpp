// Restarting the game screen again and again must not grow the program.
#include "GameFixture.h"

#include "diagnostics/bot/AutoPlayer.h"
#include "ResidentMemory.h"

namespace {

class RestartMemoryTest : public GameFixture {};

TEST_F(RestartMemoryTest, AHundredRestartsCostNoMoreThanTen) {
  auto bot = std::make_unique<bot::AutoPlayer>(bot::BotPlay::Perfect, 0.9f);
  bot::AutoPlayer* player = bot.get();
  player->games = bot::BotGames::PenCatch;  // the pen-catch screen's restarts
  eng::input::Input::Of(engine)->SetSource(std::move(bot));
  auto playUntil = [&](int games) {
    return RunUntil([&] { return player->stats().gamesFinished >= games; }, games * 60 * 120) > 0;
  };
  ASSERT_TRUE(playUntil(10));
  const long afterTen = ResidentBytes();
  // Under AddressSanitizer the figure means nothing (its quarantine keeps freed
  // memory): the games still run for the sanitizer's checks, and twenty do.
  ASSERT_TRUE(playUntil(kUnderAddressSanitizer ? 20 : 100));
  const long afterHundred = ResidentBytes();
  EXPECT_EQ(engine.FindObjectsOfType<PenCatchGameManager>(true).size(), 1u);
  if (kUnderAddressSanitizer) GTEST_SKIP() << "resident memory is not meaningful under AddressSanitizer";
  EXPECT_LE(afterHundred - afterTen, 1L << 20) << "after 10: " << afterTen << " bytes, after 100: " << afterHundred;
}

}  // namespace
