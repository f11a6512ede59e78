// The skins across whole runs of the program: the bot's long run leaves the
// unlocks and the chosen skin as the rule says for its results, and a choice
// made on the skin screen survives a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

constexpr int kLevels[8] = {0, 50, 100, 200, 10, 20, 30, 40};

TEST(SkinRunTest, ALongBotRunLeavesUnlocksAndTheChoiceAsTheRuleSays) {
  TempDataDir data("skin-bot");
  {
    // A save a few games short of the first total threshold, so whichever way
    // the seed's games go, the run crosses it and the bot has a new skin to take.
    auto store = eng::prefs::PreferenceStore::InFolder(data.path);
    store.SetInt("PREF_ALL_LEVEL", 40);
    ASSERT_TRUE(store.Save());
  }
  const ProgramResult r =
      RunGame("--headless --autoplay --frames 48000 --seed 7 --log --data-dir '" + data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output.substr(r.output.find("[error]"), 300);
  EXPECT_NE(r.output.find("スキン保存 "), std::string::npos);  // it did pick skins

  auto store = eng::prefs::PreferenceStore::InFolder(data.path);
  store.Load();
  const int total = store.GetInt("PREF_ALL_LEVEL", 0), best = store.GetInt("PREF_HIGH_LEVEL", 0);
  ASSERT_GT(total, 50);
  for (int i = 0; i < 8; ++i) {
    const bool earned = (i <= 3 ? total : best) >= kLevels[i];
    EXPECT_EQ(store.GetInt("IS_SKIN_UNLOCK_" + std::to_string(i), 0) == 1, earned) << "skin " << i;
  }
  const int chosen = store.GetInt("SELECT_SKIN_NO", -1);
  ASSERT_GE(chosen, 0);
  ASSERT_LT(chosen, 8);
  EXPECT_EQ(store.GetInt("IS_SKIN_UNLOCK_" + std::to_string(chosen), 0), 1);
  EXPECT_GT(chosen, 0);  // a skin beyond the first was taken into use
}

TEST(SkinRunTest, AChoiceMadeOnTheScreenSurvivesARestart) {
  TempDataDir data("skin-restart");
  {
    auto store = eng::prefs::PreferenceStore::InFolder(data.path);
    store.SetInt("PREF_ALL_LEVEL", 50);  // a save with a total of 50
    ASSERT_TRUE(store.Save());
  }
  // Skin on the title, then the second skin's button, then back.
  {
    std::ofstream script(data.path / "pick.txt");
    script << "30 tap 0 250 92\n60 tap 0 375 597\n90 tap 0 160 77\n";
  }
  const std::string args = "--headless --log --data-dir '" + data.path.string() + "'";
  ProgramResult r = RunGame(args + " --frames 150 --script '" + (data.path / "pick.txt").string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
  EXPECT_NE(r.output.find("スキン保存 1"), std::string::npos);
  // A second run with no touches keeps it.
  r = RunGame(args + " --frames 60");
  ASSERT_EQ(r.exitCode, 0);
  auto store = eng::prefs::PreferenceStore::InFolder(data.path);
  store.Load();
  EXPECT_EQ(store.GetInt("SELECT_SKIN_NO", -1), 1);
  EXPECT_EQ(store.GetInt("IS_SKIN_UNLOCK_1", 0), 1);
}

}  // namespace
