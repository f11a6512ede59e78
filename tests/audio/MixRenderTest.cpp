// Renders a short run of effects to a WAV file and listens to the file: each
// sound must be there from its start, and a switched-off one must not.
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>

#include "AudioFixture.h"

namespace {

using audio_test::kRate;
using MixRender = audio_test::AudioManagerFixture;

std::vector<float> ReadStereo(const std::filesystem::path& file, SF_INFO& info) {
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  std::vector<float> data;
  if (!in) return data;
  data.resize(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(in, data.data(), info.frames);
  sf_close(in);
  return data;
}

float PeakOf(const std::vector<float>& stereo, float from, float to) {
  const auto begin = static_cast<std::size_t>(from * kRate) * 2;
  const auto end = std::min(stereo.size(), static_cast<std::size_t>(to * kRate) * 2);
  float peak = 0.0f;
  for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, std::fabs(stereo[i]));
  return peak;
}

TEST_F(MixRender, ASequenceOfEffectsIsHeardWhereItWasPlayed) {
  AudioManager& manager = MakeManager();
  const float click = manager.SeClip(SE_INDEX::BUTTON_COMMON)->length();
  const float score = manager.SeClip(SE_INDEX::SCORE_IN)->length();
  ASSERT_LT(click, 0.4f);
  ASSERT_LT(score, 0.5f);

  audio.StartCapture();
  manager.SePlay(SE_INDEX::BUTTON_COMMON);  // at 0.0
  Seconds(0.5f);
  manager.SePlay(SE_INDEX::SCORE_IN);  // at 0.5
  Seconds(0.5f);
  manager.SetSeFlg(false);
  manager.SePlay(SE_INDEX::CRACKER);  // at 1.0, switched off
  Seconds(0.5f);
  manager.SetSeFlg(true);
  manager.SePlay(SE_INDEX::FOOD_HIT, false, 0, 1, 1, 0.25f);  // asked at 1.5, heard at 1.75
  Seconds(0.75f);
  Frames(1);  // the last frame's span is mixed as the next begins

  const auto file = std::filesystem::temp_directory_path() / ("pencatch-mix-" + std::to_string(::getpid()) + ".wav");
  ASSERT_TRUE(audio.WriteCapturedMix(file));
  SF_INFO info{};
  const auto mix = ReadStereo(file, info);
  std::filesystem::remove(file);
  ASSERT_EQ(info.samplerate, kRate);
  ASSERT_EQ(info.channels, 2);
  EXPECT_EQ(info.frames, static_cast<sf_count_t>(2.25 * kRate + kRate / 60));

  constexpr float kHeard = 0.05f;
  constexpr float kSilent = 1e-4f;
  EXPECT_GT(PeakOf(mix, 0.0f, 0.02f), kHeard) << "the click from its very start";
  EXPECT_LT(PeakOf(mix, click + 0.02f, 0.5f), kSilent);
  EXPECT_GT(PeakOf(mix, 0.5f, 0.52f), kHeard) << "the score sound at 0.5 s";
  EXPECT_LT(PeakOf(mix, 0.5f + score + 0.02f, 1.75f), kSilent) << "no cracker while effects are off";
  EXPECT_LT(PeakOf(mix, 1.5f, 1.75f), kSilent);
  EXPECT_GT(PeakOf(mix, 1.75f, 1.77f), kHeard) << "the delayed hit at 1.75 s";
}

}  // namespace
