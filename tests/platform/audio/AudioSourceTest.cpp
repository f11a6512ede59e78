/*
 * Plays short generated tones through the audio service and checks what the game can observe: clip
 * lengths, playing state, positions and warnings. The loopback output renders into memory, so time
 * moves only as the engine is stepped and the captured mix can be measured by its peak within a
 * time window. Frame counts are chosen to fall just before and just after the moment a sound ends.
 * Further tests compare a captured run with an uncaptured one, and cover the silent output and an
 * engine with no audio service.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "ToneFiles.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

using audio_test::Peak;
using eng::audio::AudioService;
using eng::audio::AudioSource;
using eng::audio::Output;

// At 44100 Hz one such frame is exactly 735 samples, so rounding does not pile up over many
// frames.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRate = 44100;


// Made once per test process, removed when it ends.
struct ToneFolder {
  // path is declared last but has its initial value before this body runs, so the tones can be
  // written to it here.
  ToneFolder() {
    audio_test::WriteTone(path / "tone_half.wav", 0.5f);
    audio_test::WriteTone(path / "tone_one.wav", 1.0f);
    audio_test::WriteTone(path / "Long/tone_long.wav", 4.0f, 220.0f, 2);
    // The game's own sounds are Ogg Vorbis; a file named .ogg may hold anything.
    audio_test::WriteTone(path / "tone_vorbis.ogg", 1.5f, 330.0f, 2, kRate, 0.5f, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    // The name passes for a clip but the content does not decode, which separates "cannot read"
    // from "no clip at".
    std::ofstream(path / "not_vorbis.ogg") << "RIFF and then nothing a decoder knows";
  }
  ~ToneFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  // The process id keeps test processes running side by side from writing and deleting each
  // other's tones.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("pencatch-audio-" + std::to_string(::getpid()));
};

std::filesystem::path ClipFolder() {
  // A local static is built on the first call and destroyed at normal exit, which is what ties the
  // folder to the life of the process.
  static const ToneFolder folder;
  return folder.path;
}

class LoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running. Capture starts before the first
    // frame, so second 0 of the mix is the start of the test.
    if (audio.output() != Output::Loopback) GTEST_SKIP() << "OpenAL Soft without loopback";
    audio.StartCapture();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // Times are seconds since the capture began, not since a sound was started.
  float PeakAt(float from, float to) const { return Peak(audio.capturedMix(), kRate, from, to); }

  // The engine must stay the first member: the two references below are initialised from it, in
  // order of declaration.
  eng::Engine engine{1};
  AudioService& audio = engine.AddService<AudioService>(
      eng::audio::AudioSettings{.clipFolder = ClipFolder(), .output = Output::Loopback, .sampleRate = kRate});
  AudioSource& source = engine.CreateObject("channel").AddComponent<AudioSource>();
};

TEST_F(LoopbackTest, ClipsLoadByResourcePath) {
  auto clip = audio.LoadClip("tone_half");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(audio.LoadClip("tone_half"), clip) << "one clip per path while it is in use";
  auto stereo = audio.LoadClip("Long/tone_long");
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->channels(), 2);
}

TEST_F(LoopbackTest, PathsWithoutAClipLogAndGiveNothing) {
  // An unknown name, an empty one, a path climbing out of the clip folder and an absolute path
  // must all be refused alike.
  for (const char* path : {"no_such_clip", "", "../outside", "/etc/passwd"}) {
    // Cleared for each path, so that each has to cause its own warning.
    eng::Log::Clear();
    EXPECT_FALSE(audio.LoadClip(path)) << path;
    EXPECT_TRUE(eng::Log::Contains("no clip at", eng::LogLevel::Warning)) << path;
  }
}

TEST_F(LoopbackTest, BackgroundLoadsFinishOverFrames) {
  auto quick = audio.LoadClipAsync("tone_half");
  auto slow = audio.LoadClipAsync("Long/tone_long");  // 4 s: more than one frame's share
  auto missing = audio.LoadClipAsync("nothing_here");
  // Asking does not finish a load; that happens while the engine steps. The first frame completes
  // the short clip and the missing one, and the long one has two more frames to finish.
  EXPECT_FALSE(quick->isDone());
  Frames(1);
  EXPECT_TRUE(quick->isDone());
  ASSERT_TRUE(quick->clip());
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->clip());
  EXPECT_FALSE(slow->isDone());
  Frames(2);
  ASSERT_TRUE(slow->isDone());
  ASSERT_TRUE(slow->clip());
  EXPECT_NEAR(slow->clip()->length(), 4.0f, 1e-3f);
}

TEST_F(LoopbackTest, OggVorbisClipsDecodeWholeAtOnceAndOverFrames) {
  auto whole = audio.LoadClip("tone_vorbis");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->channels(), 2);
  EXPECT_NEAR(whole->length(), 1.5f, 1e-3f);
  whole.reset();  // the next load decodes the file again
  auto request = audio.LoadClipAsync("tone_vorbis");
  for (int i = 0; i < 10 && !request->isDone(); ++i) Frames(1);
  ASSERT_TRUE(request->isDone());
  ASSERT_TRUE(request->clip());
  EXPECT_NEAR(request->clip()->length(), 1.5f, 1e-3f);
  source.PlayOneShot(request->clip());
  // 30 frames are half a second, which covers the window measured next. The tone was made with
  // amplitude 0.5, and the wide bounds leave room for lossy coding and mixing.
  Frames(30);
  const float peak = PeakAt(0.1f, 0.4f);
  EXPECT_GT(peak, 0.2f) << "the tone is heard";
  EXPECT_LT(peak, 0.8f) << "no louder than it was made";

  eng::Log::Clear();
  EXPECT_FALSE(audio.LoadClip("not_vorbis"));
  EXPECT_TRUE(eng::Log::Contains("cannot read", eng::LogLevel::Warning));
}

TEST_F(LoopbackTest, ClipsStillArrivingAreWaitedForThenMissing) {
  const auto late = ClipFolder() / "late_arrival.wav";
  // A file left by an earlier repeat in this process would make the clip available too early.
  std::filesystem::remove(late);
  // While clips are arriving, a direct load returns nothing at once and without a warning, and a
  // background load stays pending instead of failing.
  audio.SetClipsArriving(true);
  eng::Log::Clear();
  EXPECT_FALSE(audio.LoadClip("late_arrival"));
  auto waiting = audio.LoadClipAsync("late_arrival");
  auto never = audio.LoadClipAsync("never_arrives");
  Frames(3);
  EXPECT_FALSE(waiting->isDone());
  EXPECT_FALSE(never->isDone());
  EXPECT_FALSE(eng::Log::Contains("no clip at", eng::LogLevel::Warning)) << "not there yet is no fault";

  // The file lands and the flag drops in the same frame: the wait still ends with the clip.
  audio_test::WriteTone(late, 0.25f);
  audio.SetClipsArriving(false);
  Frames(1);
  ASSERT_TRUE(waiting->isDone());
  ASSERT_TRUE(waiting->clip());
  EXPECT_NEAR(waiting->clip()->length(), 0.25f, 1e-3f);
  // With the flag down, a clip that is still absent ends its request empty, and now the warning is
  // due.
  EXPECT_TRUE(never->isDone());
  EXPECT_FALSE(never->clip());
  EXPECT_TRUE(eng::Log::Contains("no clip at", eng::LogLevel::Warning));
  std::filesystem::remove(late);
}

TEST_F(LoopbackTest, PlayRunsTheClipToItsEndUnlessLooped) {
  source.SetClip(audio.LoadClip("tone_half"));
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // 28 frames are 0.467 s, still inside the half-second clip; three more make 0.517 s, just past
  // its end.
  Frames(28);
  EXPECT_TRUE(source.isPlaying());
  Frames(3);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_GT(PeakAt(0.0f, 0.45f), 0.2f);
  // The window reaches a little beyond the 31 captured frames; Peak stops at the last sample there
  // is.
  EXPECT_LT(PeakAt(0.51f, 0.5f + 2 * kFrame), 1e-4f);

  source.SetLoop(true);
  source.Play();
  // 90 frames are 1.5 s, three lengths of the clip, so without the loop it would long be over.
  Frames(90);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(LoopbackTest, OneShotsOverlapInsteadOfCuttingEachOther) {
  auto clip = audio.LoadClip("tone_half");
  source.PlayOneShot(clip);
  Frames(15);  // 0.25 s: 110 whole cycles of 440 Hz, so the two play in phase
  const float alone = PeakAt(0.05f, 0.24f);
  source.PlayOneShot(clip);
  // The second shot starts at 0.25 s and ends at 0.75 s. These frames lead to 0.733 s, and the two
  // further down to 0.767 s.
  Frames(29);
  // Two equal tones in phase add up to twice the peak, so 1.8 shows both are sounding, with some
  // margin.
  EXPECT_GT(PeakAt(0.26f, 0.49f), 1.8f * alone) << "the first goes on under the second";
  EXPECT_GT(PeakAt(0.52f, 0.73f), 0.8f * alone) << "the second plays its whole length";
  EXPECT_TRUE(source.isPlaying());
  Frames(2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(LoopbackTest, VolumePitchAndPositionShapeWhatIsHeard) {
  auto clip = audio.LoadClip("tone_one");
  source.SetClip(clip);
  source.Play();
  Frames(6);
  const float full = PeakAt(0.0f, 0.1f);
  source.SetVolume(0.25f);
  Frames(6);
  EXPECT_NEAR(PeakAt(0.13f, 0.2f), 0.25f * full, 0.01f) << "after the mixer's short gain ramp";
  source.Stop();

  source.SetVolume(1.0f);
  source.SetTime(0.75f);
  source.Play();
  EXPECT_NEAR(source.time(), 0.75f, 0.01f);
  // From 0.75 s, 14 frames reach 0.983 s of the one-second clip and 16 reach 1.017 s.
  Frames(14);
  EXPECT_TRUE(source.isPlaying());
  Frames(2);
  EXPECT_FALSE(source.isPlaying()) << "a quarter of a second left from 0.75";

  source.SetPitch(2.0f);
  source.Play();
  // At double pitch 29 frames cover 0.967 s of the clip and 31 cover 1.033 s. This also shows that
  // playing after the end begins at the start again, not at the 0.75 set earlier.
  Frames(29);
  EXPECT_TRUE(source.isPlaying());
  Frames(2);
  EXPECT_FALSE(source.isPlaying()) << "twice as fast: half a second";
}

TEST_F(LoopbackTest, TheMixIsWrittenAsAWaveFile) {
  source.PlayOneShot(audio.LoadClip("tone_half"));
  Frames(60);
  const auto file = ClipFolder() / "mix.wav";
  ASSERT_TRUE(audio.WriteCapturedMix(file));
  // libsndfile wants the format field zero when opening a file to read, hence the cleared struct.
  SF_INFO info{};
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  ASSERT_TRUE(in);
  sf_close(in);
  // The tone has one channel, but the mix is written in stereo.
  EXPECT_EQ(info.channels, 2);
  EXPECT_EQ(info.samplerate, kRate);
  EXPECT_EQ(info.frames, kRate);  // one second of frames
}

// A run nobody listens to skips the mix while no sound reaches its end (the
// music, the middle of an effect) and moves the sounds on when it mixes
// again: the game must see the same as in a run whose every frame is mixed,
// sound by sound and frame by frame, effects ending in the same frame.
TEST(UnheardMix, SoundsMovedOnUnmixedMatchARunMixedThroughout) {
  // One engine with looping music and an effect. The two runs differ in nothing but the capture,
  // which forces every frame to be mixed.
  struct Run {
    explicit Run(bool heard) {
      if (heard) audio.StartCapture();
    }
    eng::Engine engine{1};
    AudioService& audio = engine.AddService<AudioService>(
        eng::audio::AudioSettings{.clipFolder = ClipFolder(), .output = Output::Loopback, .sampleRate = kRate});
    AudioSource& music = engine.CreateObject("music").AddComponent<AudioSource>();
    AudioSource& effect = engine.CreateObject("effect").AddComponent<AudioSource>();
  };
  Run heard(true), unheard(false);
  if (heard.audio.output() != Output::Loopback) GTEST_SKIP() << "OpenAL Soft without loopback";
  for (Run* run : {&heard, &unheard}) {
    run->music.SetClip(run->audio.LoadClip("tone_one"));
    run->music.SetLoop(true);
    // At this pitch the one-second loop wraps every 0.8 s, that is every 48 frames.
    run->music.SetPitch(1.25f);
    run->music.Play();
    run->effect.SetClip(run->audio.LoadClip("tone_half"));
  }
  for (int frame = 0; frame < 200; ++frame) {
    for (Run* run : {&heard, &unheard}) {
      if (frame == 95) run->effect.SetPitch(1.5f);  // the second one faster, ending between frames
      // The first effect lasts 30 frames from frame 40, so it is over well before the second
      // starts at 95.
      if (frame == 40 || frame == 95) run->effect.Play();  // effects start over the music and end by themselves
      if (frame == 120) run->music.SetPitch(0.8f);
      // The music rests for 20 frames, so stopping and starting again are compared as well.
      if (frame == 150) run->music.Stop();
      if (frame == 170) run->music.Play();
      run->engine.Step(kFrame);
    }
    ASSERT_EQ(unheard.effect.isPlaying(), heard.effect.isPlaying()) << "frame " << frame;
    ASSERT_EQ(unheard.music.isPlaying(), heard.music.isPlaying()) << "frame " << frame;
    if (heard.effect.isPlaying()) {
      ASSERT_NEAR(unheard.effect.time(), heard.effect.time(), 2e-3f) << "frame " << frame << ": in the effect";
    }
    // Positions near the loop's seam look far apart though they are close: 0.9995 and 0.0005
    // differ by 0.999, but the shorter way round is 0.001, which passes.
    const float apart = std::fabs(unheard.music.time() - heard.music.time());
    ASSERT_LT(std::min(apart, 1.0f - apart), 2e-3f) << "frame " << frame << ": in the one-second loop";
  }
}

TEST(SilentAudio, SourcesKeepTheirSettingsAndPlayNothing) {
  eng::Engine engine{1};
  auto& audio = engine.AddService<AudioService>(
      eng::audio::AudioSettings{.clipFolder = ClipFolder(), .output = Output::Silent});
  EXPECT_EQ(audio.output(), Output::Silent);
  auto clip = audio.LoadClip("tone_half");
  ASSERT_TRUE(clip) << "clips still load, so lengths are known";
  auto& source = engine.CreateObject("channel").AddComponent<AudioSource>();
  source.SetClip(clip);
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot(clip);
  engine.Step(kFrame);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.volume(), 0.5f);
}

// The engine never gets an audio service here, so Play and Stop must cope with having nothing to
// play through.
TEST(SilentAudio, SourcesWithoutAnAudioServiceAreQuiet) {
  eng::Engine engine{1};
  auto& source = engine.CreateObject("channel").AddComponent<AudioSource>();
  source.Play();
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
