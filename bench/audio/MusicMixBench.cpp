// What the music costs a frame, as a headless run with --audio-out pays it:
// OpenAL Soft's loopback mix of one frame's span (735 samples a channel at
// 44.1 kHz) with the title's track looping, written to a WAV file, against the
// same frames with no track playing. The difference is the music's own cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "audio/AudioManager.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenService.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void MixFrames(benchmark::State& state, bool music) {
  eng::Engine engine(1);
  auto& audio = engine.AddService<eng::audio::AudioService>(eng::audio::AudioSettings{
      .clipFolder = PENCATCH_AUDIO_ASSETS_DIR, .output = eng::audio::Output::Loopback, .sampleRate = 44100});
  engine.AddService<eng::tween::TweenService>();
  if (audio.output() != eng::audio::Output::Loopback) {
    state.SkipWithError("OpenAL Soft without loopback");
    return;
  }
  const auto file = std::filesystem::temp_directory_path() / ("pencatch-bench-mix-" + std::to_string(getpid()) + ".wav");
  std::string error;
  if (!audio.StartRecording(file, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto& manager = engine.CreateObject("AudioManager").AddComponent<AudioManager>();
  if (music) manager.PlayScreenBgm(BGM_INDEX::MENU);
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);  // past the fade-in
  if (music && !manager.IsBgmPlaying(BGM_INDEX::MENU)) state.SkipWithError("the track did not start");
  for (auto _ : state) engine.Step(kFrame);
  audio.StopRecording(error);
  std::filesystem::remove(file);
  state.counters["samples_per_frame"] = 44100.0 / 60.0;
}

void BM_FrameWithMusic(benchmark::State& state) { MixFrames(state, true); }
BENCHMARK(BM_FrameWithMusic)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutMusic(benchmark::State& state) { MixFrames(state, false); }
BENCHMARK(BM_FrameWithoutMusic)->Unit(benchmark::kMicrosecond);

}  // namespace
