/*
 * Checks how the game's saved values travel from GameSaveData through PlayerPrefs to a
 * PreferenceStore on disk, and how they read back. The fixture points PlayerPrefs at a store in a
 * temporary folder, and Reloaded() opens a second store on the same folder, which lets a test tell
 * a value held in memory from one that was written out. The tests go through defaults, key names,
 * immediate saving, bounds and the debug switch. PlayerPrefs, GameSaveData, DebugManager and the
 * vibrator override are process-wide, so SetUp must bring them to a known state before the test
 * body runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "core/DebugManager.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "save/GameSaveData.h"

namespace {

using eng::prefs::PlayerPrefs;
using eng::prefs::PreferenceStore;

// Each test gets a fresh store in a folder of its own.
class GameSaveDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two simultaneous runs of the same test from deleting each other's
    // folder.
    dir = std::filesystem::temp_directory_path() /
          ("pencatch-save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(static_cast<long>(getpid())));
    // Process ids are reused, so a folder left by an interrupted run could bring old values into
    // the defaults test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    store = std::make_unique<PreferenceStore>(PreferenceStore::InFolder(dir));
    store->Load();
    // PlayerPrefs gets a raw pointer while the fixture keeps ownership, so the store has to
    // outlive this registration.
    PlayerPrefs::SetStore(store.get());
    // A new store does not touch values kept in the process, such as the debug stage, which would
    // otherwise carry over from the test before.
    GameSaveData::ResetProcessState();
    DebugManager::SetDebug(false);
    eng::device::Device::SetVibratorOverride(-1);
  }
  void TearDown() override {
    // Detaching comes first: the store is destroyed with the fixture after TearDown, and
    // PlayerPrefs would be left with a dangling pointer.
    PlayerPrefs::SetStore(nullptr);
    eng::device::Device::SetVibratorOverride(-1);
    std::filesystem::remove_all(dir);
  }
  // What a new process would read from disk.
  PreferenceStore Reloaded() const {
    // A separate object has to load from the files, so values merely set in the live store do not
    // show up here.
    PreferenceStore again = PreferenceStore::InFolder(dir);
    again.Load();
    return again;
  }
  std::filesystem::path dir;
  std::unique_ptr<PreferenceStore> store;
};

TEST_F(GameSaveDataTest, AFreshStoreReadsTheDefaults) {
  EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
  EXPECT_EQ(GameSaveData::GetPrevHavePoint(), 0);
  for (int skin = 0; skin < 8; ++skin) EXPECT_FALSE(GameSaveData::IsUnlockSkin(skin));
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 0);
  EXPECT_EQ(GameSaveData::GetHighLevel(), 0);
  EXPECT_EQ(GameSaveData::GetAllLevel(), 0);
  EXPECT_FALSE(GameSaveData::IsPlayedTutorial());
  EXPECT_EQ(GameSaveData::GetPlayerName(), "");
  EXPECT_EQ(GameSaveData::GetUpgradeNum(), 0);
  // The stored flag alone does not decide. With the same empty store the answer turns from false
  // to true once the override reports a vibrator.
  EXPECT_FALSE(GameSaveData::IsPlayVibe()) << "this desktop has no vibrator";
  eng::device::Device::SetVibratorOverride(1);
  EXPECT_TRUE(GameSaveData::IsPlayVibe()) << "vibration is on by default where the device can vibrate";
  EXPECT_TRUE(GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::TITLE));
  EXPECT_EQ(GameSaveData::GetDebugSelectStage(), -1);
}

// Every setter writes its key and, with _save, reaches the disk at once.
struct KeyCase {
  const char* key;
  // Passes save on to one setter, so the same row can be run both without and with an immediate
  // save.
  std::function<void(bool save)> write;
  int expected;  // the int read back under the key
};

TEST_F(GameSaveDataTest, EverySetterWritesItsKeyAndSavesWhenAsked) {
  // The two Add rows expect 9 and 1 because they start from an emptied store. The skin number goes
  // into the key as it is, even -1, and locking stores an explicit 0.
  const KeyCase cases[] = {
      {"HAVE_POINT", [](bool s) { GameSaveData::SetHavePoint(1234, s); }, 1234},
      {"PREV_HAVE_POINT", [](bool s) { GameSaveData::SetPrevHavePoint(77, s); }, 77},
      {"IS_SKIN_UNLOCK_3", [](bool s) { GameSaveData::SetUnlockSkin(3, s); }, 1},
      {"IS_SKIN_UNLOCK_-1", [](bool s) { GameSaveData::SetLockSkin(-1, s); }, 0},
      {"SELECT_SKIN_NO", [](bool s) { GameSaveData::SetSelectSkinNo(5, s); }, 5},
      {"PREF_HIGH_LEVEL", [](bool s) { GameSaveData::SetHighLevel(12, s); }, 12},
      {"PREF_ALL_LEVEL", [](bool s) { GameSaveData::AddAllLevel(9, s); }, 9},
      {"PREF_PLAY_TUTORIAL", [](bool s) { GameSaveData::SetPlayedTutorial(s); }, 1},
      {"IS_PLAY_VIBE", [](bool s) { GameSaveData::SetVibe(false, s); }, 0},
      {"PREF_UPGRADE", [](bool s) { GameSaveData::AddUpgradeNum(s); }, 1},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    c.write(false);
    // The fallback -99 is no row's expected value, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -99), c.expected);
    EXPECT_FALSE(Reloaded().HasKey(c.key)) << "without _save nothing reaches the disk";
    PlayerPrefs::Save();
    EXPECT_EQ(Reloaded().GetInt(c.key, -99), c.expected) << "a later save of the store persists it";

    // The save above left the key on disk. Without this second wipe the last check could pass even
    // if write(true) saved nothing, and the Add rows would count on from the first run, giving 18
    // instead of 9.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    c.write(true);
    EXPECT_EQ(Reloaded().GetInt(c.key, -99), c.expected) << "with _save it is on disk at once";
  }
  GameSaveData::SetPlayerName("ペン名人", true);
  EXPECT_EQ(Reloaded().GetString("PREF_PLAYER_NAME"), "ペン名人");
  EXPECT_EQ(GameSaveData::GetPlayerName(), "ペン名人");
}

// The names are spelled out as literals so that a changed key fails here; values already saved
// under the old name would no longer be found.
TEST_F(GameSaveDataTest, TheKeyNamesOfOtherComponents) {
  EXPECT_EQ(GameSaveData::SkinUnlockKey(7), "IS_SKIN_UNLOCK_7");
  EXPECT_EQ(GameSaveData::ReviewFlgKey(1), "SAVE_REVIEW_FLG1");
  EXPECT_EQ(GameSaveData::ReviewCountKey(1), "SAVE_REVIEW_COUNT1");
  EXPECT_STREQ(GameSaveData::KEY_BGM_FLG, "PREF_BGM_FLG");
  EXPECT_STREQ(GameSaveData::KEY_SE_FLG, "PREF_SE_FLG");
  EXPECT_STREQ(GameSaveData::KEY_VOICE_FLG, "PREF_VOICE_FLG");
  EXPECT_STREQ(GameSaveData::KEY_SHOW_VIRTUAL_STICK, "PREF_IS_SHOW_VIRTUAL_STICK");
  EXPECT_STREQ(GameSaveData::KEY_SELECT_CHARA_NO_ARRAY, "PREF_SELECT_CHARA_NO_ARRAY");
  EXPECT_STREQ(GameSaveData::KEY_STANDARD_TIME, "PREF_STANDARD_TIME");
  EXPECT_STREQ(GameSaveData::KEY_OPERATION_TIME, "PREF_OPERATION_TIME");
  EXPECT_STREQ(GameSaveData::KEY_FIRST_START, "PREF_FIRST_START");
}

TEST_F(GameSaveDataTest, PointBalanceIsBounded) {
  // 9998000 + 5000 would be 10003000, so the balance stops at 9999999. Setting it directly meets
  // the same cap, and 30 - 50 stops at 0 instead of -20.
  GameSaveData::SetHavePoint(9998000);
  GameSaveData::AddHavePoint(5000);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 9999999);
  GameSaveData::SetHavePoint(20000000);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 9999999);
  GameSaveData::SetHavePoint(30);
  GameSaveData::ReduceHavePoint(50);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
  GameSaveData::AddHavePoint(2147483647);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 9999999) << "no overflow on a huge grant";
}

TEST_F(GameSaveDataTest, BestLevelOnlyRisesAndIsCapped) {
  GameSaveData::SetHighLevel(12);
  // The result tells whether the record rose: an equal level gives false. 200000 still counts as a
  // rise over 13, though what is stored is the cap, 99999.
  EXPECT_FALSE(GameSaveData::SetHighLevel(12));
  EXPECT_EQ(GameSaveData::GetHighLevel(), 12);
  EXPECT_TRUE(GameSaveData::SetHighLevel(13));
  EXPECT_TRUE(GameSaveData::SetHighLevel(200000));
  EXPECT_EQ(GameSaveData::GetHighLevel(), 99999);
}

TEST_F(GameSaveDataTest, ThreeGamesLeaveTheBestAndTheTotal) {
  // The total adds up to 5 + 9 + 4 = 18, while the last game's 4 must not replace the best of 9.
  for (int count : {5, 9, 4}) {
    GameSaveData::AddAllLevel(count, true);
    GameSaveData::SetHighLevel(count, true);
  }
  const PreferenceStore disk = Reloaded();
  EXPECT_EQ(disk.GetInt("PREF_HIGH_LEVEL"), 9);
  EXPECT_EQ(disk.GetInt("PREF_ALL_LEVEL"), 18);
}

TEST_F(GameSaveDataTest, DebugSwitchUnlocksEverySkin) {
  // Skin 2 is locked explicitly. That it reads locked again after the switch goes off shows that
  // debug mode changes the answer and not the stored flag.
  GameSaveData::SetLockSkin(2);
  DebugManager::SetDebug(true);
  for (int skin : {-3, 0, 2, 7, 1000}) EXPECT_TRUE(GameSaveData::IsUnlockSkin(skin)) << skin;
  DebugManager::SetDebug(false);
  EXPECT_FALSE(GameSaveData::IsUnlockSkin(2));
}

TEST_F(GameSaveDataTest, FlagsReadOnOnlyWhenStoredAsOne) {
  // Both values are non-zero, so a plain truth test would read them as on; just an exact 1 counts.
  PlayerPrefs::SetInt("IS_SKIN_UNLOCK_4", 2);
  PlayerPrefs::SetInt("PREF_PLAY_TUTORIAL", -1);
  EXPECT_FALSE(GameSaveData::IsUnlockSkin(4));
  EXPECT_FALSE(GameSaveData::IsPlayedTutorial());
}

TEST_F(GameSaveDataTest, ProcessValuesAreNotPersisted) {
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MAIN);
  eng::Log::Clear();
  GameSaveData::SetDebugSelectStage(4);
  EXPECT_TRUE(eng::Log::Contains("STAGE NO : 4", eng::LogLevel::Info));
  EXPECT_EQ(GameSaveData::GetDebugSelectStage(), 4);
  EXPECT_TRUE(GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::MAIN));
  PlayerPrefs::Save();
  EXPECT_TRUE(Reloaded().GetInt("PREF_HIGH_LEVEL", -1) == -1);
}

}  // namespace
