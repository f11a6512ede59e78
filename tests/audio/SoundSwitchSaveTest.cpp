// The sound switches reach the save file: set in one run, they are in the
// file at once and the next run starts with them (the other audio tests run
// on the in-memory store, where "read back" would only read memory).
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "AudioFixture.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using eng::prefs::LoadOutcome;
using eng::prefs::PreferenceStore;

class SoundSwitchSave : public audio_test::AudioManagerFixture {
 protected:
  void SetUp() override {
    AudioManagerFixture::SetUp();
    std::string pattern = (fs::temp_directory_path() / "pencatch-switches-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    store = PreferenceStore::InFolder(dir);
    eng::prefs::PlayerPrefs::SetStore(&store);
  }
  void TearDown() override {
    eng::prefs::PlayerPrefs::SetStore(nullptr);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // What a fresh run would read.
  PreferenceStore FromFile() const {
    PreferenceStore fresh = PreferenceStore::InFolder(dir);
    EXPECT_EQ(fresh.Load(), LoadOutcome::Loaded);
    return fresh;
  }
  fs::path dir;
  PreferenceStore store;
};

TEST_F(SoundSwitchSave, EachSwitchIsWrittenToTheFileAtOnce) {
  AudioManager& manager = MakeManager();
  manager.SetSeFlg(false);
  EXPECT_EQ(FromFile().GetInt(AudioManager::PREF_SE_FLG, -1), 0);
  manager.SetBgmFlg(false);
  EXPECT_EQ(FromFile().GetInt(AudioManager::PREF_BGM_FLG, -1), 0);
  manager.SetVoiceFlg(false);
  EXPECT_EQ(FromFile().GetInt(AudioManager::PREF_VOICE_FLG, -1), 0);
  manager.ReverseSeFlg();
  EXPECT_EQ(FromFile().GetInt(AudioManager::PREF_SE_FLG, -1), 1);
  manager.SetSoundFlg(true);
  const PreferenceStore all = FromFile();
  EXPECT_EQ(all.GetInt(AudioManager::PREF_BGM_FLG, -1), 1);
  EXPECT_EQ(all.GetInt(AudioManager::PREF_VOICE_FLG, -1), 1);
}

TEST_F(SoundSwitchSave, TheNextRunStartsWithTheSwitchesFromTheFile) {
  MakeManager().SetSeFlg(false);
  // The next run: a fresh store read from the file, and a fresh manager on it.
  PreferenceStore nextRun = FromFile();
  eng::prefs::PlayerPrefs::SetStore(&nextRun);
  eng::Engine next{6};
  next.AddService<eng::audio::AudioService>(eng::audio::AudioSettings{.clipFolder = PENCATCH_AUDIO_ASSETS_DIR,
                                                                       .output = eng::audio::Output::Loopback,
                                                                       .sampleRate = audio_test::kRate});
  next.AddService<eng::tween::TweenService>();
  AudioManager& again = next.CreateObject("AudioManager").AddComponent<AudioManager>();
  EXPECT_FALSE(again.IsSeFlg());
  EXPECT_TRUE(again.IsBgmFlg());
}

}  // namespace
