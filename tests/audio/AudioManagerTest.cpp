/*
 * Checks the audio manager through the real engine loop: its switches and their stored keys, its
 * effect, music and voice channels, fades, waits and timed play list. A test makes a request,
 * steps the engine, then reads channel state such as volume, time and playing instead of the
 * captured sound. Most tests share the manager made in SetUp; the last uses the plain fixture,
 * because it has to change a setting before the manager wakes.
 */
#include "AudioFixture.h"

namespace {

using audio_test::AudioManagerFixture;
using eng::prefs::PlayerPrefs;

class AudioManagerTest : public AudioManagerFixture {
 protected:
  void SetUp() override {
    AudioManagerFixture::SetUp();
    // A skip in the base SetUp only returns from that function, so without this check a manager
    // would still be made.
    if (IsSkipped()) return;
    manager = &MakeManager();
  }
  AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, LoadsEveryClipAndReadsAFreshStoreAsAllOn) {
  EXPECT_TRUE(manager->IsLoadResource());
  EXPECT_TRUE(manager->IsBgmFlg());
  EXPECT_TRUE(manager->IsSeFlg());
  EXPECT_TRUE(manager->IsVoiceFlg());
  EXPECT_TRUE(manager->IsSound());
  for (int i = 0; i < static_cast<int>(SE_INDEX::MAX_NUM); ++i)
    EXPECT_TRUE(manager->SeClip(static_cast<SE_INDEX>(i))) << IndexName(static_cast<SE_INDEX>(i));
  // The play list has its 100 places from the start, and NONE marks one with nothing to run.
  EXPECT_EQ(manager->mTagPlayLists.size(), 100u);
  EXPECT_EQ(manager->mTagPlayLists[0].mType, AUDIO_TYPE::NONE);
  EXPECT_FALSE(eng::Log::Contains("no clip", eng::LogLevel::Warning));
}

TEST_F(AudioManagerTest, ChannelsAreNamedChildrenMadeOnFirstUse) {
  // Asking for a channel does not make one; only a play does.
  EXPECT_EQ(manager->SeChannel(SE_INDEX::CANCEL), nullptr);
  manager->SePlay(SE_INDEX::CANCEL);
  auto* channel = manager->SeChannel(SE_INDEX::CANCEL);
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->gameObject().name(), "CANCEL");
  EXPECT_EQ(channel->gameObject().parent(), &manager->gameObject());
  manager->SePlay(SE_INDEX::CANCEL);
  EXPECT_EQ(manager->SeChannel(SE_INDEX::CANCEL), channel) << "reused";
}

TEST_F(AudioManagerTest, OneShotsOfOneEffectOverlap) {
  const float length = manager->SeClip(SE_INDEX::SCORE_IN)->length();
  manager->SePlay(SE_INDEX::SCORE_IN);
  // Both plays share one channel. With a clip of length L the second starts at L/2 and ends at 1.5
  // L, so the check at L + 0.05 s falls after the first has ended, and the one at 1.5 L + 0.05 s
  // after both.
  Seconds(length / 2);
  manager->SePlay(SE_INDEX::SCORE_IN);
  Seconds(length / 2 + 0.05f);
  EXPECT_TRUE(manager->IsSePlaying(SE_INDEX::SCORE_IN)) << "the second one goes on after the first has ended";
  Seconds(length / 2);
  EXPECT_FALSE(manager->IsSePlaying(SE_INDEX::SCORE_IN));
}

TEST_F(AudioManagerTest, EffectsMissedWhileOffAreNotReplayed) {
  manager->SetSeFlg(false);
  manager->SePlay(SE_INDEX::BUTTON_COMMON);
  EXPECT_FALSE(manager->IsSePlaying(SE_INDEX::BUTTON_COMMON));
  manager->SetSeFlg(true);
  Frames(2);
  EXPECT_FALSE(manager->IsSePlaying(SE_INDEX::BUTTON_COMMON));
  // The default of -1 tells a missing key from a stored 0 or 1.
  EXPECT_EQ(PlayerPrefs::GetInt("PREF_SE_FLG", -1), 1);
}

TEST_F(AudioManagerTest, DelayedEffectsWaitGameTime) {
  // The last argument is the delay. At time scale 0 a whole second of frames uses up none of it,
  // so the full 0.5 s is still to run afterwards; the extra frame absorbs rounding.
  manager->SePlay(SE_INDEX::CANCEL, false, 0, 1, 1, 0.5f);
  engine.clock().SetTimeScale(0.0f);
  Seconds(1.0f);
  EXPECT_FALSE(manager->IsSePlaying(SE_INDEX::CANCEL)) << "game time stands still";
  engine.clock().SetTimeScale(1.0f);
  Seconds(0.5f);
  Frames(1);
  EXPECT_TRUE(manager->IsSePlaying(SE_INDEX::CANCEL));
}

TEST_F(AudioManagerTest, NewMusicWaitsForTheFadingTrackThenFadesIn) {
  manager->BgmPlay(BGM_INDEX::MAIN_GAME, true);
  Frames(30);
  auto* first = manager->BgmChannel(BGM_INDEX::MAIN_GAME);
  ASSERT_TRUE(first && first->isPlaying());
  EXPECT_EQ(first->volume(), 1.0f) << "faded in after 0.25 s";

  // For BgmStop, MAX_NUM means all tracks; for BgmPlay it is a bad index.
  manager->BgmStop(BGM_INDEX::MAX_NUM, true);
  manager->BgmPlay(BGM_INDEX::MENU, true);
  Seconds(0.25f);
  EXPECT_NEAR(first->volume(), 0.5f, 0.02f) << "half-way through the 0.5 s fade-out";
  EXPECT_FALSE(manager->IsBgmPlaying(BGM_INDEX::MENU)) << "waits for the old track";
  Seconds(0.25f);
  // Time for the waiting track to start after the fade-out ends. Two frames of its 0.25 s fade-in
  // come to about 0.13, which is under the 0.2 checked below.
  Frames(2);
  EXPECT_FALSE(first->isPlaying());
  ASSERT_TRUE(manager->IsBgmPlaying(BGM_INDEX::MENU));
  auto* second = manager->BgmChannel(BGM_INDEX::MENU);
  EXPECT_LT(second->volume(), 0.2f) << "fading in";
  Seconds(0.25f);
  EXPECT_EQ(second->volume(), 1.0f);
  EXPECT_EQ(manager->lastBgmNo, static_cast<int>(BGM_INDEX::MENU));
}

TEST_F(AudioManagerTest, ReplayingTheSameTrackWaitsUntilItHasStopped) {
  manager->BgmPlay(BGM_INDEX::BGM_PEN_MAIN, false);
  Frames(5);
  const float length = manager->BgmChannel(BGM_INDEX::BGM_PEN_MAIN)->clip()->length();
  manager->BgmPlay(BGM_INDEX::BGM_PEN_MAIN, false);
  Seconds(length - 0.2f);
  EXPECT_GT(manager->BgmChannel(BGM_INDEX::BGM_PEN_MAIN)->time(), length - 0.5f) << "not restarted";
  // In all, 5 frames + (length - 0.2) + 0.5 s have passed, so the second run is about 0.38 s in,
  // within the 0.5 s limit below.
  Seconds(0.5f);
  EXPECT_TRUE(manager->IsBgmPlaying(BGM_INDEX::BGM_PEN_MAIN)) << "started again once it ended";
  EXPECT_LT(manager->BgmChannel(BGM_INDEX::BGM_PEN_MAIN)->time(), 0.5f);
}

TEST_F(AudioManagerTest, FadesRunOnRealTimeWhileTheGameIsPaused) {
  manager->BgmPlay(BGM_INDEX::MAIN_GAME, true);
  Frames(20);
  // Effect delays stand still at scale 0, but this fade-out must finish and stop the track.
  engine.clock().SetTimeScale(0.0f);
  manager->BgmStop(BGM_INDEX::MAIN_GAME, true);
  Seconds(0.5f);
  Frames(1);
  EXPECT_FALSE(manager->IsBgmPlaying(BGM_INDEX::MAIN_GAME));
}

TEST_F(AudioManagerTest, StoppingAllFadesEveryTrackDownWithoutRaisingQuietOnes) {
  manager->BgmPlay(BGM_INDEX::MAIN_GAME, true);
  Frames(20);
  // An unfaded stop lets the menu track start without waiting, and leaves this channel in place to
  // be started by hand below.
  manager->BgmStop(BGM_INDEX::MAIN_GAME, false);
  manager->BgmPlay(BGM_INDEX::MENU, true);
  Frames(20);
  // Two tracks at once can only be had by hand: the manager never starts one over another.
  auto* quiet = manager->BgmChannel(BGM_INDEX::MAIN_GAME);
  quiet->SetVolume(0.3f);
  quiet->Play();
  auto* loud = manager->BgmChannel(BGM_INDEX::MENU);

  // One fade value falls from 1 to 0 in 0.5 s and acts as a ceiling. After 0.2 s it is 1 - 0.2 /
  // 0.5 = 0.6, above the quiet track's 0.3, which therefore stays; after 0.4 s it is 0.2 and pulls
  // that track down too.
  manager->BgmStop(BGM_INDEX::MAX_NUM, true);
  Seconds(0.2f);  // the fade is at 0.6
  EXPECT_NEAR(loud->volume(), 0.6f, 0.02f);
  EXPECT_EQ(quiet->volume(), 0.3f) << "never raised to the fade";
  Seconds(0.2f);  // at 0.2
  EXPECT_NEAR(quiet->volume(), 0.2f, 0.02f);
  Seconds(0.1f);
  Frames(1);
  EXPECT_FALSE(loud->isPlaying());
  EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchedOffStaysSilent) {
  manager->SetBgmFlg(false);
  manager->BgmPlay(BGM_INDEX::MAIN_GAME, true);
  Frames(5);
  // The request is dropped before a channel is made, so there is nothing to start later.
  EXPECT_EQ(manager->BgmChannel(BGM_INDEX::MAIN_GAME), nullptr);
  // Effects and voices are still on here, so the music switch alone is enough to make IsSound
  // false.
  EXPECT_FALSE(manager->IsSound());
}

TEST_F(AudioManagerTest, VoicesPlayPlainOrFadedAndFadeOutEvenWhenStopped) {
  manager->VoicePlay(VOICE_GIRL_INDEX::PLAYBALL, false, 0, 0.8f);
  auto* voice = manager->VoiceChannel(VOICE_GIRL_INDEX::PLAYBALL);
  ASSERT_TRUE(voice && voice->isPlaying());
  EXPECT_EQ(voice->volume(), 0.8f);
  voice->Stop();

  // The last argument asks for a fade-in, which starts at 0 and ends at the requested 0.8, not at
  // 1.
  manager->VoicePlay(VOICE_GIRL_INDEX::PLAYBALL, false, 0, 0.8f, 1, 0, true);
  EXPECT_EQ(voice->volume(), 0.0f);
  Seconds(0.25f);
  EXPECT_EQ(voice->volume(), 0.8f);
  voice->Stop();

  // A single voice fades from its own volume: half-way through 0.5 s, 0.8 has become 0.4.
  manager->VoiceStop(VOICE_GIRL_INDEX::PLAYBALL, true);
  Seconds(0.25f);
  EXPECT_NEAR(voice->volume(), 0.4f, 0.02f) << "a single voice fades whether or not it plays";
}

TEST_F(AudioManagerTest, ReversingTheVoiceSwitchTouchesOnlyItsOwnKey) {
  manager->ReverseVoiceFlg();
  EXPECT_FALSE(manager->IsVoiceFlg());
  EXPECT_TRUE(manager->IsBgmFlg());
  EXPECT_TRUE(manager->IsSeFlg());
  EXPECT_EQ(PlayerPrefs::GetInt("PREF_VOICE_FLG", -1), 0);
  // HasKey is used because reading a value could not show that the default had been written back.
  EXPECT_FALSE(PlayerPrefs::HasKey("PREF_BGM_FLG"));
  EXPECT_FALSE(PlayerPrefs::HasKey("PREF_SE_FLG"));
  manager->ReverseVoiceFlg();
  EXPECT_EQ(PlayerPrefs::GetInt("PREF_VOICE_FLG", -1), 1);
}

TEST_F(AudioManagerTest, SwitchesAreReadBackByTheNextManager) {
  // Turns off all three switches at once and stores them, which is what the next manager reads.
  manager->SetSoundFlg(false);
  engine.Destroy(&manager->gameObject());
  // Lets the queued destruction happen, so the two managers do not exist side by side.
  Frames(1);
  AudioManager& next = MakeManager();
  EXPECT_FALSE(next.IsBgmFlg());
  EXPECT_FALSE(next.IsSeFlg());
  EXPECT_FALSE(next.IsVoiceFlg());
}

TEST_F(AudioManagerTest, BadIndicesAreOverIndex) {
  // The lambdas run only in the loop below, where the log is cleared before each, so a count of 1
  // belongs to that request alone. The cast numbers are refused just as MAX_NUM is.
  const std::vector<std::pair<const char*, std::function<void()>>> requests = {
      {"SePlay(MAX_NUM)", [&] { manager->SePlay(SE_INDEX::MAX_NUM); }},
      {"SeStop(19)", [&] { manager->SeStop(static_cast<SE_INDEX>(19)); }},
      {"IsSePlaying(MAX_NUM)", [&] { EXPECT_FALSE(manager->IsSePlaying(SE_INDEX::MAX_NUM)); }},
      {"ChangeSePitch(MAX_NUM)", [&] { manager->ChangeSePitch(SE_INDEX::MAX_NUM, 2); }},
      {"BgmPlay(MAX_NUM)", [&] { manager->BgmPlay(BGM_INDEX::MAX_NUM); }},
      {"BgmStop(4)", [&] { manager->BgmStop(static_cast<BGM_INDEX>(4)); }},
      {"IsBgmPlaying(MAX_NUM)", [&] { EXPECT_FALSE(manager->IsBgmPlaying(BGM_INDEX::MAX_NUM)); }},
      {"VoicePlay(girl MAX_NUM)", [&] { manager->VoicePlay(VOICE_GIRL_INDEX::MAX_NUM); }},
      {"VoiceStop(girl 12)", [&] { manager->VoiceStop(static_cast<VOICE_GIRL_INDEX>(12)); }},
      {"VoicePlay(boy)", [&] { manager->VoicePlay(VOICE_BOY_INDEX::MAX_NUM); }},
      {"IsVoicePlaying(boy)", [&] { EXPECT_FALSE(manager->IsVoicePlaying(VOICE_BOY_INDEX::MAX_NUM)); }},
  };
  for (const auto& [what, request] : requests) {
    eng::Log::Clear();
    request();
    EXPECT_EQ(eng::Log::Count("Over Index"), 1u) << what;
  }
  EXPECT_EQ(manager->SeChannel(SE_INDEX::BUTTON_COMMON), nullptr) << "no channel made for a bad request";
}

TEST_F(AudioManagerTest, ThePlayListRunsCommandsWhenTheirWaitIsOver) {
  // Each entry counts its own wait, whatever its place in the list: the music in place 7 is due at
  // 0.2 s, before the effect in place 3 at 0.5 s.
  manager->mTagPlayLists[3].tagSePlayList(SE_INDEX::UNLOCK, true, 0.5f);
  manager->mTagPlayLists[7].tagBgmPlayList(BGM_INDEX::MENU, true, 0.2f, true);
  Seconds(0.2f);
  Frames(1);
  EXPECT_TRUE(manager->IsBgmPlaying(BGM_INDEX::MENU));
  EXPECT_EQ(manager->mTagPlayLists[7].mType, AUDIO_TYPE::NONE) << "an entry runs once";
  EXPECT_FALSE(manager->IsSePlaying(SE_INDEX::UNLOCK));
  // Together with the earlier 0.2 s and one frame this makes about 0.517 s, just past the effect's
  // wait.
  Seconds(0.3f);
  EXPECT_TRUE(manager->IsSePlaying(SE_INDEX::UNLOCK));

  // With false the entry is a stop command. Its 0.1 s wait is followed by a 0.5 s fade-out, with a
  // spare frame after each.
  manager->mTagPlayLists[0].tagBgmPlayList(BGM_INDEX::MENU, false, 0.1f);
  Seconds(0.1f);
  Frames(1);
  Seconds(0.5f);
  Frames(1);
  EXPECT_FALSE(manager->IsBgmPlaying(BGM_INDEX::MENU)) << "stop entries fade the music out";
}

TEST_F(AudioManagerFixture, AClipThatIsMissingLeavesItsPlaceEmpty) {
  auto& object = engine.CreateObject("AudioManager");
  object.SetActive(false);  // settings first, as a scene would give them
  auto& manager = object.AddComponent<AudioManager>();
  // Place 2 belongs to SCORE_IN, the effect checked below.
  manager.arraySeName[2] = "Se/not_made";
  object.SetActive(true);
  EXPECT_TRUE(eng::Log::Contains("no clip at \"Se/not_made\"", eng::LogLevel::Warning));
  EXPECT_FALSE(manager.IsLoadResource()) << "the second try is still under way";
  Frames(2);
  // True means that loading is over, not that each clip was found: SCORE_IN is still empty.
  EXPECT_TRUE(manager.IsLoadResource());
  EXPECT_FALSE(manager.SeClip(SE_INDEX::SCORE_IN));
  manager.SePlay(SE_INDEX::SCORE_IN);
  EXPECT_FALSE(manager.IsSePlaying(SE_INDEX::SCORE_IN)) << "plays nothing";
}

}  // namespace
