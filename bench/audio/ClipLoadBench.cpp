// How long the game's 32 clips take to load: decoding the files and handing
// them to OpenAL, as the audio manager does when it is created.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "audio/AudioClipNames.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Engine.h"

namespace {

std::vector<std::string> EveryClipPath() {
  std::vector<std::string> paths = audio_clips::BgmNames();
  for (const auto& name : audio_clips::VoiceGirlNames()) paths.push_back("Girl/" + name);
  for (const auto& name : audio_clips::SeNames()) paths.push_back(name);
  return paths;
}

void LoadAll(benchmark::State& state, eng::audio::Output output) {
  eng::Engine engine(1);
  auto& audio = engine.AddService<eng::audio::AudioService>(
      eng::audio::AudioSettings{.clipFolder = PENCATCH_AUDIO_ASSETS_DIR, .output = output});
  const auto paths = EveryClipPath();
  std::size_t loaded = 0;
  for (auto _ : state) {
    std::vector<std::shared_ptr<eng::audio::AudioClip>> clips;
    for (const auto& path : paths) clips.push_back(audio.LoadClip(path));
    loaded = static_cast<std::size_t>(std::count_if(clips.begin(), clips.end(), [](const auto& c) { return c != nullptr; }));
    benchmark::DoNotOptimize(clips.data());
  }  // the clips go here, so every round reads the files again
  state.counters["clips"] = static_cast<double>(loaded);
}

void BM_LoadEveryClip(benchmark::State& state) { LoadAll(state, eng::audio::Output::Loopback); }
BENCHMARK(BM_LoadEveryClip)->Unit(benchmark::kMillisecond);

// The same without OpenAL: what the decoding alone costs.
void BM_DecodeEveryClip(benchmark::State& state) { LoadAll(state, eng::audio::Output::Silent); }
BENCHMARK(BM_DecodeEveryClip)->Unit(benchmark::kMillisecond);

}  // namespace
