// The music of the place the player is in: one track at a time, the old one
// faded out before the new fades in, never restarted by asking again, held in
// step with the switch, and never left hanging when a change of screen drops
// every tween half-way through a fade.
#include <unistd.h>

#include <fstream>

#include "AudioFixture.h"

namespace {

using audio_test::AudioManagerFixture;

class ScreenMusic : public AudioManagerFixture {
 protected:
  void SetUp() override {
    AudioManagerFixture::SetUp();
    if (IsSkipped()) return;
    manager = &MakeManager();
  }
  bool Playing(BGM_INDEX i) { return manager->IsBgmPlaying(i); }
  AudioManager* manager = nullptr;
};

TEST_F(ScreenMusic, ANewPlaceFadesTheOldTrackOutThenItsOwnIn) {
  manager->PlayScreenBgm(BGM_INDEX::MENU);
  Seconds(1.0f);
  ASSERT_TRUE(Playing(BGM_INDEX::MENU));
  EXPECT_TRUE(manager->BgmChannel(BGM_INDEX::MENU)->loop());
  const float menuAt = manager->BgmChannel(BGM_INDEX::MENU)->time();

  manager->PlayScreenBgm(BGM_INDEX::MENU);  // the title shown again (back from the skin screen)
  Frames(6);
  EXPECT_GT(manager->BgmChannel(BGM_INDEX::MENU)->time(), menuAt) << "not restarted";

  manager->PlayScreenBgm(BGM_INDEX::BGM_PEN_MAIN);
  Seconds(0.25f);
  EXPECT_TRUE(Playing(BGM_INDEX::MENU)) << "still fading out";
  EXPECT_FALSE(Playing(BGM_INDEX::BGM_PEN_MAIN)) << "never two tracks at once";
  Seconds(0.4f);
  EXPECT_FALSE(Playing(BGM_INDEX::MENU));
  EXPECT_TRUE(Playing(BGM_INDEX::BGM_PEN_MAIN));
  EXPECT_EQ(manager->GetScreenBgm(), BGM_INDEX::BGM_PEN_MAIN);

  manager->StopScreenBgm();
  Seconds(0.6f);
  EXPECT_FALSE(Playing(BGM_INDEX::BGM_PEN_MAIN));
  EXPECT_EQ(manager->GetScreenBgm(), BGM_INDEX::MAX_NUM);
}

TEST_F(ScreenMusic, OnlyTheLastWishIsPlayedWhenPlacesChangeQuickly) {
  manager->PlayScreenBgm(BGM_INDEX::MENU);
  Seconds(0.5f);
  manager->PlayScreenBgm(BGM_INDEX::BGM_PEN_MAIN);  // waits for the menu's fade-out
  Frames(3);
  manager->PlayScreenBgm(BGM_INDEX::MAIN_GAME);  // changed its mind before it began
  Seconds(1.5f);
  EXPECT_TRUE(Playing(BGM_INDEX::MAIN_GAME));
  EXPECT_FALSE(Playing(BGM_INDEX::BGM_PEN_MAIN));
  EXPECT_FALSE(Playing(BGM_INDEX::MENU));
}

TEST_F(ScreenMusic, TheSwitchTurnsThePlacesTrackOffAndBackOn) {
  manager->SetBgmFlg(false);
  manager->PlayScreenBgm(BGM_INDEX::MAIN_GAME);
  Seconds(0.5f);
  EXPECT_FALSE(Playing(BGM_INDEX::MAIN_GAME)) << "switched off: nothing starts";

  manager->SetBgmFlg(true);
  manager->ResumeScreenBgm();
  Seconds(0.5f);
  EXPECT_TRUE(Playing(BGM_INDEX::MAIN_GAME)) << "the wanted track comes back";

  manager->SetBgmFlg(false);
  manager->BgmStop(BGM_INDEX::MAX_NUM, true);
  manager->SetBgmFlg(true);
  manager->ResumeScreenBgm();  // on again while the old one still fades out
  Seconds(0.3f);
  Seconds(0.6f);
  EXPECT_TRUE(Playing(BGM_INDEX::MAIN_GAME)) << "started again after the fade, not lost";
}

TEST_F(ScreenMusic, DroppedTweensNeverLeaveATrackHangingAtPartVolume) {
  manager->PlayScreenBgm(BGM_INDEX::MENU);
  Frames(5);  // a twelfth of a second into the fade-in
  tweens.StopAll();
  manager->SettleBgmFades();
  EXPECT_EQ(manager->BgmChannel(BGM_INDEX::MENU)->volume(), 1.0f) << "a fade-in cut short takes its full volume";

  manager->StopScreenBgm();
  Seconds(0.2f);  // part-way out, as a screen fade of 0.3 s would be
  tweens.StopAll();
  manager->SettleBgmFades();
  EXPECT_FALSE(Playing(BGM_INDEX::MENU)) << "a fade-out cut short stops";
  manager->PlayScreenBgm(BGM_INDEX::MAIN_GAME);
  Seconds(0.5f);
  EXPECT_TRUE(Playing(BGM_INDEX::MAIN_GAME)) << "and the next track is not kept waiting";
}

TEST_F(AudioManagerFixture, AMusicFileThatCannotBeDecodedIsALogLineAndSilence) {
  const auto folder = std::filesystem::temp_directory_path() / ("pencatch-badmusic-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Bgm");
  std::ofstream(folder / "Bgm" / "menu.ogg") << "OggS but not really a Vorbis stream";
  eng::Engine other{3};
  auto& service = other.AddService<eng::audio::AudioService>(
      eng::audio::AudioSettings{.clipFolder = folder, .output = eng::audio::Output::Loopback, .sampleRate = audio_test::kRate});
  other.AddService<eng::tween::TweenService>();
  auto& manager = other.CreateObject("AudioManager").AddComponent<AudioManager>();
  EXPECT_TRUE(eng::Log::Contains("cannot read \"Bgm/menu\"", eng::LogLevel::Warning));
  service.StartCapture();
  manager.PlayScreenBgm(BGM_INDEX::MENU);
  for (int i = 0; i < 30; ++i) other.Step(audio_test::kFrame);
  float peak = 0.0f;
  for (float v : service.capturedMix()) peak = std::max(peak, std::fabs(v));
  EXPECT_EQ(peak, 0.0f);
  std::filesystem::remove_all(folder);
}

}  // namespace
