// Playing cut-food game after game (each a fresh screen with its foods,
// pieces, guests and HUD) must not grow the program.
#include "CutFoodGameFixture.h"
#include "diagnostics/bot/AutoPlayer.h"
#include "../pencatch/ResidentMemory.h"

namespace {

using CutFoodRestartMemoryTest = CutFoodGameFixture;

TEST_F(CutFoodRestartMemoryTest, AHundredGamesCostNoMoreThanTen) {
  auto bot = std::make_unique<bot::AutoPlayer>(bot::BotPlay::Player);
  bot::AutoPlayer* player = bot.get();
  player->games = bot::BotGames::CutFood;
  eng::input::Input::Of(engine)->SetSource(std::move(bot));
  auto playUntil = [&](int games) {
    return RunUntil([&] { return player->stats().cutFoodGamesFinished >= games; }, games * 60 * 200) > 0;
  };
  ASSERT_TRUE(playUntil(10));
  const long afterTen = ResidentBytes();
  // Under AddressSanitizer the figure means nothing (its quarantine keeps freed
  // memory): the games still run for the sanitizer's checks, and twenty do.
  ASSERT_TRUE(playUntil(kUnderAddressSanitizer ? 20 : 100));
  const long afterHundred = ResidentBytes();
  EXPECT_LE(engine.FindObjectsOfType<CutFoodGameManager>(true).size(), 1u);
  EXPECT_GT(GameSaveData::GetHavePoint(), 0);
  std::printf("resident after 10 games %ld, after 100 %ld bytes\n", afterTen, afterHundred);
  if (kUnderAddressSanitizer) GTEST_SKIP() << "resident memory is not meaningful under AddressSanitizer";
  EXPECT_LE(afterHundred - afterTen, 2L << 20) << "after 10: " << afterTen << " bytes, after 100: " << afterHundred;
}

}  // namespace
