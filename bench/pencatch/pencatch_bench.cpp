// Whole frames of a running pen-catch game, played by the bot: headless (all
// components and physics, null renderer) and windowed under SDL's offscreen
// driver on software GL. Resident memory is reported as a counter.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "app/AudioSetup.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "diagnostics/bot/AutoPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void RunGameFrames(benchmark::State& state, bool headless) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::prefs::PlayerPrefs::SetStore(nullptr);  // the in-memory store: nothing touches disk
  {
    eng::Engine engine{5};
    AppOptions options;
    options.headless = headless;
    if (!InstallInput(engine, options) || !InstallRenderer(engine, options) || !InstallAudio(engine, options)) {
      state.SkipWithError("could not set up the game");
      return;
    }
    eng::input::Input::Of(engine)->SetSource(std::make_unique<bot::AutoPlayer>(0.95f));
    content::RegisterAll(engine);
    engine.LoadScene(content::kBootScene);
    for (int i = 0; i < 600; ++i) engine.Step(1.0f / 60.0f);  // into the games
    for (auto _ : state) {
      engine.Step(1.0f / 60.0f);
      if (!headless) PresentRenderFrame(100000);  // show it, without pacing
    }
    state.counters["resident_MB"] = ResidentMegabytes();
  }
  CloseRenderWindow();
}

void BM_HeadlessGameFrame(benchmark::State& state) { RunGameFrames(state, true); }
BENCHMARK(BM_HeadlessGameFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_WindowedGameFrame(benchmark::State& state) { RunGameFrames(state, false); }
BENCHMARK(BM_WindowedGameFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
