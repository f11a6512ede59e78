// Whole frames of a running pen-catch game, played by the bot: headless (all
// components and physics, null renderer) and windowed under SDL's offscreen
// driver on software GL. Resident memory is reported as a counter.
//
// A windowed frame is only done when GL has drawn it: the GL calls return as
// soon as the commands are queued, and the offscreen swap does not wait for
// them either. BM_WindowedGameFrame waits (glFinish) inside the timed loop, so
// its time is the whole frame; its counters split that into submit_ms (the
// engine's step, the draw calls and the swap) and gpu_wait_ms (what was still
// to draw). BM_WindowedGameFrameNoWait is the same loop without the wait: the
// CPU side alone, which flatters the frame. BM_MinimalGlFrame is the yardstick
// beside them: a bare window's frame (clear, one triangle, swap) drawn to the
// end on the same GL, with the same split.
#include <benchmark/benchmark.h>

#include "../common/GameBench.h"
#include "../render/MinimalGl.h"

#include <chrono>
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
#include "platform/render/gl/GlRenderer.h"

namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

enum class Mode { Headless, WindowedWaiting, WindowedNoWait };

void RunGameFrames(benchmark::State& state, Mode mode) {
  const bool headless = mode == Mode::Headless;
  bench::PrepareGameProcess();
  {
    eng::Engine engine{5};
    if (!bench::InstallGame(engine, headless, state)) return;
    eng::input::Input::Of(engine)->SetSource(std::make_unique<bot::AutoPlayer>(bot::BotPlay::Perfect, 0.95f));
    bench::LoadGame(engine);
    for (int i = 0; i < 600; ++i) engine.Step(1.0f / 60.0f);  // into the games
    auto* gl = engine.GetService<eng::render::GlRenderer>();
    if (!headless && !gl) {
      state.SkipWithError("no GL renderer");
      return;
    }
    using Clock = std::chrono::steady_clock;
    double submitSeconds = 0.0, waitSeconds = 0.0;
    if (gl) gl->WaitForGpu();  // nothing of the warm-up frames left over
    for (auto _ : state) {
      const Clock::time_point start = Clock::now();
      engine.Step(1.0f / 60.0f);
      if (!headless) PresentRenderFrame(100000);  // show it, without pacing
      if (mode == Mode::WindowedWaiting) {
        const Clock::time_point submitted = Clock::now();
        gl->WaitForGpu();
        const Clock::time_point drawn = Clock::now();
        submitSeconds += std::chrono::duration<double>(submitted - start).count();
        waitSeconds += std::chrono::duration<double>(drawn - submitted).count();
      }
    }
    if (mode == Mode::WindowedWaiting && state.iterations() > 0) {
      const double n = static_cast<double>(state.iterations());
      state.counters["submit_ms"] = submitSeconds * 1000.0 / n;
      state.counters["gpu_wait_ms"] = waitSeconds * 1000.0 / n;
    }
    if (gl && mode == Mode::WindowedNoWait) gl->WaitForGpu();  // outside the timing: leave GL idle
    state.counters["resident_MB"] = ResidentMegabytes();
  }
  CloseRenderWindow();
}

void BM_HeadlessGameFrame(benchmark::State& state) { RunGameFrames(state, Mode::Headless); }
BENCHMARK(BM_HeadlessGameFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The whole windowed frame, drawn to the end.
void BM_WindowedGameFrame(benchmark::State& state) { RunGameFrames(state, Mode::WindowedWaiting); }
BENCHMARK(BM_WindowedGameFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The same frames without waiting for GL: what the CPU hands over, for comparison.
void BM_WindowedGameFrameNoWait(benchmark::State& state) { RunGameFrames(state, Mode::WindowedNoWait); }
BENCHMARK(BM_WindowedGameFrameNoWait)->Unit(benchmark::kMillisecond)->Iterations(600);

// The least a frame can cost on this GL, measured the same way.
void BM_MinimalGlFrame(benchmark::State& state) {
  bench::PrepareGameProcess();
  minimal::MinimalGl gl;
  if (!gl.Open()) {
    state.SkipWithError("no GL window");
    return;
  }
  for (int i = 0; i < 60; ++i) gl.Frame();
  gl.WaitForGpu();
  using Clock = std::chrono::steady_clock;
  double submitSeconds = 0.0, waitSeconds = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    gl.Frame();
    const Clock::time_point submitted = Clock::now();
    gl.WaitForGpu();
    const Clock::time_point drawn = Clock::now();
    submitSeconds += std::chrono::duration<double>(submitted - start).count();
    waitSeconds += std::chrono::duration<double>(drawn - submitted).count();
  }
  if (state.iterations() > 0) {
    const double n = static_cast<double>(state.iterations());
    state.counters["submit_ms"] = submitSeconds * 1000.0 / n;
    state.counters["gpu_wait_ms"] = waitSeconds * 1000.0 / n;
  }
}
BENCHMARK(BM_MinimalGlFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
