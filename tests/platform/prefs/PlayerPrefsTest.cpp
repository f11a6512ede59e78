// The static facade: the in-memory store when none is set, the set store otherwise.
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using eng::prefs::PlayerPrefs;
using eng::prefs::PreferenceStore;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The set store is static and outlives a test, so the in-memory one is put back first; calling
    // DeleteAll before that would empty whatever store was still set.
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::DeleteAll();
  }
  void TearDown() override {
    // A store set by a test may have been a local of that test and is gone by now, so its pointer
    // must not stay behind for the next one.
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::DeleteAll();
  }
};

TEST_F(PlayerPrefsTest, WithNoStoreSetValuesLiveInMemory) {
  EXPECT_TRUE(PlayerPrefs::Current().IsInMemory());
  PlayerPrefs::SetInt("BestScore", 12);
  PlayerPrefs::SetFloat("Volume", 0.5f);
  PlayerPrefs::SetString("Skin", "pen_07");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::GetInt("BestScore"), 12);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Skin"), "pen_07");
  // The key holds an int, so asking for a string gives the default and not "12".
  EXPECT_EQ(PlayerPrefs::GetString("BestScore", "no"), "no");
  PlayerPrefs::DeleteKey("Volume");
  EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
  EXPECT_TRUE(PlayerPrefs::HasKey("Skin"));
}

TEST_F(PlayerPrefsTest, CallsGoToTheSetStoreAndItsFile) {
  PlayerPrefs::SetInt("memory only", 1);
  prefs_test::TempDir dir;
  PreferenceStore store = PreferenceStore::InFolder(dir.path());
  PlayerPrefs::SetStore(&store);

  EXPECT_FALSE(PlayerPrefs::HasKey("memory only"));
  PlayerPrefs::SetInt("BestScore", 30);
  EXPECT_EQ(store.GetInt("BestScore"), 30);
  EXPECT_TRUE(PlayerPrefs::Save());
  // A second store on the same folder can know the value only from the file, so this proves that
  // Save wrote it.
  PreferenceStore reread = PreferenceStore::InFolder(dir.path());
  reread.Load();
  EXPECT_EQ(reread.GetInt("BestScore"), 30);

  // Back to the in-memory store, which kept what it had.
  PlayerPrefs::SetStore(nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("memory only"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("BestScore"));
}

}  // namespace
