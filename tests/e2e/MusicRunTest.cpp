// The music as the program plays it, written with --audio-out: each place
// plays its own track, heard for the track's length and five seconds more,
// through its loop point without a click; with the music switched off in the
// save, nothing plays at all. (The pen-catch track needs pens caught for half
// a minute: tests/pencatch/PenCatchMusicTest.cpp hears it in the game loop.)
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "MusicListening.h"
#include "ProgramRun.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using music_listening::kMixRate;

std::vector<float> ReadMix(const fs::path& file) {
  SF_INFO info{};
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  std::vector<float> out;
  if (!in) return out;
  out.resize(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(in, out.data(), info.frames);
  sf_close(in);
  return out;
}

int FramesFor(const std::string& track, double extraSeconds) {
  const double seconds = static_cast<double>(music_listening::TrackAtMixRate(track).size()) / kMixRate;
  return static_cast<int>((seconds + extraSeconds) * 60.0);
}

ProgramResult RunRecorded(const TempDataDir& data, const std::string& name, int frames, const std::string& script = "") {
  std::string args = "--headless --seed 4 --frames " + std::to_string(frames) + " --data-dir '" +
                     (data.path / name).string() + "' --audio-out '" + (data.path / (name + ".wav")).string() + "'";
  if (!script.empty()) {
    std::ofstream(data.path / (name + ".txt")) << script;
    args += " --script '" + (data.path / (name + ".txt")).string() + "'";
  }
  return RunGame(args);
}

TEST(MusicRun, TheTitlePlaysItsTrackRoundItsLoop) {
  TempDataDir data("music-title");
  const ProgramResult r = RunRecorded(data, "title", FramesFor("menu", 5.0));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  music_listening::ExpectTrackLoops(ReadMix(data.path / "title.wav"), "menu", 0.0, 1.0);
}

TEST(MusicRun, CutFoodPlaysItsOwnTrackAfterTheTitles) {
  TempDataDir data("music-cutfood");
  // The Cut food button of the title; the title's track fades out, cut food's comes in.
  const ProgramResult r = RunRecorded(data, "cutfood", 60 + FramesFor("main_game", 6.0), "60 tap 0 500 92\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  music_listening::ExpectTrackLoops(ReadMix(data.path / "cutfood.wav"), "main_game", 1.0, 4.0);
}

TEST(MusicRun, WithTheMusicSwitchedOffInTheSaveNothingPlays) {
  TempDataDir data("music-off");
  {
    fs::create_directories(data.path / "off");
    eng::prefs::PreferenceStore store = eng::prefs::PreferenceStore::InFolder(data.path / "off");
    store.SetInt("PREF_BGM_FLG", 0);
    ASSERT_TRUE(store.Save());
  }
  const ProgramResult r = RunRecorded(data, "off", 600);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::vector<float> mix = ReadMix(data.path / "off.wav");
  ASSERT_EQ(mix.size(), 600u * (kMixRate / 60) * 2);
  float peak = 0.0f;
  for (float v : mix) peak = std::max(peak, std::fabs(v));
  EXPECT_EQ(peak, 0.0f) << "an idle title with the music off is silent";
}

}  // namespace
