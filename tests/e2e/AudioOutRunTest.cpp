// The game's sound, heard through the real program without a sound card:
// headless runs with --audio-out write the loopback mix, frame by frame, and
// the test listens to the files. Two runs on one seed are the same game up to
// the catching tap, so what the catching run has more, from that tap on, is
// the sound the catch makes: it must be one of the catch clips, starting
// within a frame of the tap.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr int kPerFrame = kRate / 60;
// With seed 3 the first pen is in the hand from about frame 154 to 175
// (the title's Play button is tapped at frame 60).
constexpr int kSeed = 3;
constexpr int kCatchFrame = 164;
constexpr int kFrames = 240;

struct Wav {
  SF_INFO info{};
  std::vector<float> samples;  // interleaved
};

Wav ReadWav(const fs::path& file) {
  Wav w;
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &w.info);
  if (!in) return w;
  w.samples.resize(static_cast<std::size_t>(w.info.frames * w.info.channels));
  sf_readf_float(in, w.samples.data(), w.info.frames);
  sf_close(in);
  return w;
}

// How well `clip` (mono) lines up with the left channel of `stereo` from
// sample frame `at`: 1 when it is the clip at some volume.
double Correlation(const std::vector<float>& stereo, std::size_t at, const std::vector<float>& clip, std::size_t n) {
  double xy = 0, xx = 0, yy = 0;
  for (std::size_t i = 0; i < n && (at + i) * 2 < stereo.size(); ++i) {
    const double x = stereo[(at + i) * 2], y = clip[i];
    xy += x * y;
    xx += x * x;
    yy += y * y;
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
}

ProgramResult RunScripted(const TempDataDir& data, const std::string& name, const std::string& script) {
  const fs::path scriptFile = data.path / (name + ".txt");
  std::ofstream(scriptFile) << script;
  return RunGame("--headless --seed " + std::to_string(kSeed) + " --frames " + std::to_string(kFrames) +
                 " --script '" + scriptFile.string() + "' --audio-out '" + (data.path / (name + ".wav")).string() +
                 "' --data-dir '" + (data.path / name).string() + "'");
}

TEST(AudioOutRun, TheCatchSoundIsHeardFromTheCatchingTap) {
  TempDataDir data("audio-out");
  const std::string play = "60 tap 0 375 227\n";
  const ProgramResult caught = RunScripted(data, "caught", play + std::to_string(kCatchFrame) + " tap 0 375 667\n");
  const ProgramResult waited = RunScripted(data, "waited", play);
  ASSERT_EQ(caught.exitCode, 0) << caught.output;
  ASSERT_EQ(waited.exitCode, 0) << waited.output;

  const Wav a = ReadWav(data.path / "caught.wav");
  const Wav b = ReadWav(data.path / "waited.wav");
  ASSERT_EQ(a.info.samplerate, kRate);
  ASSERT_EQ(a.info.channels, 2);
  // In step with the frames: one frame's worth of sound per frame run.
  EXPECT_EQ(a.info.frames, static_cast<sf_count_t>(kFrames) * kPerFrame);
  ASSERT_EQ(a.samples.size(), b.samples.size());

  // Something is heard at all (the music, the Play button's click).
  float loudest = 0;
  for (float s : b.samples) loudest = std::max(loudest, std::fabs(s));
  EXPECT_GT(loudest, 0.05f);

  // The same game until the tap, to the sample.
  const std::size_t tapAt = static_cast<std::size_t>(kCatchFrame - 1) * kPerFrame;
  std::size_t firstDifference = a.samples.size() / 2;
  std::vector<float> extra(a.samples.size());
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    extra[i] = a.samples[i] - b.samples[i];
    if (std::fabs(extra[i]) > 1e-6f && i / 2 < firstDifference) firstDifference = i / 2;
  }
  EXPECT_GE(firstDifference, tapAt - kPerFrame) << "nothing differs before the tap";
  EXPECT_LE(firstDifference, tapAt + 2 * kPerFrame) << "the catch is heard within a frame of the tap";

  // What the catching run has more is one of the catch clips, from its start.
  double best = 0;
  std::string which;
  for (int n = 1; n <= 3; ++n) {
    const std::string name = "pen_catch_" + std::to_string(n);
    const Wav clip = ReadWav(fs::path(PENCATCH_AUDIO_ASSETS_DIR) / "Se" / (name + ".wav"));
    ASSERT_EQ(clip.info.channels, 1) << name;
    const std::size_t length = std::min<std::size_t>(clip.samples.size(), kRate / 4);
    for (std::size_t at = tapAt - kPerFrame; at <= tapAt + 2 * kPerFrame; ++at) {
      const double c = Correlation(extra, at, clip.samples, length);
      if (c > best) {
        best = c;
        which = name + " at sample " + std::to_string(at);
      }
    }
  }
  EXPECT_GT(best, 0.9) << "best match: " << which;
  std::cout << "the catch: " << which << ", correlation " << best << "\n";
}

TEST(AudioOutRun, AFileThatCannotBeWrittenStopsTheRunWithAReason) {
  TempDataDir data("audio-out-bad");
  const ProgramResult r = RunGame("--headless --frames 10 --audio-out '" +
                                  (data.path / "no-such-folder" / "mix.wav").string() + "' --data-dir '" +
                                  data.path.string() + "'");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("mix.wav"), std::string::npos) << r.output;
}

}  // namespace
