// The start decodes no clip; they are decoded over the first frames, and one
// played before its turn is decoded then and heard whole.
#include "AudioFixture.h"

namespace {

using ClipDecoding = audio_test::AudioManagerFixture;

// Records the same effect before any clip is decoded and again once all are, then compares the two
// mixes sample by sample. Both captures run for the same number of frames, so their sizes must
// match as well.
TEST_F(ClipDecoding, AnEffectPlayedInTheFirstFrameIsHeardWholeAsWhenDecodedBeforehand) {
  AudioManager& manager = MakeManager();
  ASSERT_FALSE(manager.IsEveryClipDecoded()) << "nothing is decoded at the start";

  audio.StartCapture();
  manager.SePlay(SE_INDEX::CHEER_JOY);  // long enough to span many frames' decoding shares
  ASSERT_TRUE(manager.IsSePlaying(SE_INDEX::CHEER_JOY));
  const float length = manager.SeClip(SE_INDEX::CHEER_JOY)->length();
  ASSERT_GT(length, 0.5f);
  Seconds(length + 0.1f);
  EXPECT_FALSE(manager.IsSePlaying(SE_INDEX::CHEER_JOY));
  // A copy, because the next StartCapture begins the mix anew; the later one can stay a reference,
  // as nothing is captured after it.
  const std::vector<float> early = audio.capturedMix();

  Seconds(10.0f);
  ASSERT_TRUE(manager.IsEveryClipDecoded());
  audio.StartCapture();
  manager.SePlay(SE_INDEX::CHEER_JOY);
  Seconds(length + 0.1f);
  const std::vector<float>& late = audio.capturedMix();

  ASSERT_EQ(early.size(), late.size());
  float difference = 0.0f;
  for (std::size_t i = 0; i < early.size(); ++i) difference = std::max(difference, std::fabs(early[i] - late[i]));
  EXPECT_LT(difference, 1e-4f) << "the same sound, from its first sample to its last";
  // Two silent runs would also show no difference, so this makes sure that there was a sound to
  // compare.
  EXPECT_GT(Peak(0.0f, length), 0.05f);
}

TEST_F(ClipDecoding, EveryClipIsDecodedOverTheFirstFramesAndNoneIsLost) {
  AudioManager& manager = MakeManager();
  EXPECT_TRUE(manager.IsLoadResource()) << "every file was found";
  int frames = 0;
  // The limit of 600 frames, or 10 s, turns decoding that never ends into a failed check instead
  // of a hang.
  while (!manager.IsEveryClipDecoded() && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(manager.IsEveryClipDecoded());
  EXPECT_GT(frames, 2) << "spread over frames, not all at once";
  for (int i = 0; i < static_cast<int>(SE_INDEX::MAX_NUM); ++i) {
    const auto& clip = manager.SeClip(static_cast<SE_INDEX>(i));
    ASSERT_TRUE(clip) << IndexName(static_cast<SE_INDEX>(i));
    EXPECT_GT(clip->samples(), 0) << IndexName(static_cast<SE_INDEX>(i));
  }
  // Each track plays at once, from its decoded clip.
  for (BGM_INDEX track : {BGM_INDEX::MAIN_GAME, BGM_INDEX::MENU, BGM_INDEX::BGM_PEN_MAIN}) {
    // Cuts the previous track without a fade; otherwise BgmPlay would wait for it and the check
    // right after would fail.
    manager.BgmStop(BGM_INDEX::MAX_NUM, false);
    manager.BgmPlay(track);
    ASSERT_TRUE(manager.IsBgmPlaying(track)) << IndexName(track);
    EXPECT_GT(manager.BgmChannel(track)->clip()->length(), 1.0f) << IndexName(track);
  }
  manager.VoicePlay(VOICE_GIRL_INDEX::HOMERUN);
  EXPECT_TRUE(manager.IsVoicePlaying(VOICE_GIRL_INDEX::HOMERUN));
  EXPECT_FALSE(eng::Log::Contains("Audio:", eng::LogLevel::Warning));
}

}  // namespace
