// Whole frames of a cut-food game played by the bot, during cuts: from the
// release of a swipe through the next second (the knife's drop, the slice of
// the food with its pieces' colliders and bodies, the knife's collider pushing
// them apart, the share labels). Headless (all components and physics, null
// renderer) and windowed under SDL's offscreen driver on software GL, where
// every frame waits for GL to finish drawing (glFinish) inside the timing.
//
// One iteration is one cut: the frames between cuts run untimed. Counters:
// the median and 95th-percentile frame of the cut windows and the slowest
// frame (the one with the slice), in microseconds.
#include <benchmark/benchmark.h>

#include "../common/GameBench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/AudioSetup.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "cutfood/CutFoodPlayer.h"
#include "cutfood/CutFoodPlayerManager.h"
#include "cutfood/CutFoodTargetManager.h"
#include "platform/physics/Rigidbody.h"
#include "save/GameSaveData.h"
#include "screens/TitleScript.h"
#include "diagnostics/bot/AutoPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/gl/GlRenderer.h"

namespace {

constexpr int kCutWindowFrames = 60;

CutFoodPlayer* Knife() {
  auto* players = CutFoodPlayerManager::Live();
  return players ? players->GetPlayer(0) : nullptr;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

void RunCutFrames(benchmark::State& state, bool headless) {
  bench::PrepareGameProcess();
  {
    eng::Engine engine{7};
    if (!bench::InstallGame(engine, headless, state)) return;
    auto bot = std::make_unique<bot::AutoPlayer>(bot::BotPlay::Player);
    bot->games = bot::BotGames::CutFood;
    eng::input::Input::Of(engine)->SetSource(std::move(bot));
    bench::LoadGame(engine);
    auto* gl = engine.GetService<eng::render::GlRenderer>();
    if (!headless && !gl) {
      state.SkipWithError("no GL renderer");
      return;
    }
    using Clock = std::chrono::steady_clock;
    double stepUs = 0.0, presentUs = 0.0, waitUs = 0.0;
    auto frame = [&] {
      const Clock::time_point a = Clock::now();
      engine.Step(1.0f / 60.0f);
      if (!headless) {
        const Clock::time_point b = Clock::now();
        PresentRenderFrame(100000);  // show it, without pacing
        const Clock::time_point c = Clock::now();
        gl->WaitForGpu();
        const Clock::time_point d = Clock::now();
        stepUs += std::chrono::duration<double, std::micro>(b - a).count();
        presentUs += std::chrono::duration<double, std::micro>(c - b).count();
        waitUs += std::chrono::duration<double, std::micro>(d - c).count();
      }
    };
    std::vector<double> frames;
    int lastSplits = -1;
    for (auto _ : state) {
      state.PauseTiming();
      // Untimed: on to the release of the next swipe.
      for (int guard = 0; guard < 60 * 60; ++guard) {
        CutFoodPlayer* knife = Knife();
        if (knife && lastSplits >= 0 && knife->SplitCount() > lastSplits) break;
        if (knife && lastSplits < 0) lastSplits = knife->SplitCount();
        if (!knife) lastSplits = -1;
        frame();
      }
      if (CutFoodPlayer* knife = Knife()) lastSplits = knife->SplitCount();
      state.ResumeTiming();
      for (int i = 0; i < kCutWindowFrames; ++i) {
        const Clock::time_point start = Clock::now();
        frame();
        frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      }
    }
    state.counters["frame_median_us"] = Percentile(frames, 0.5);
    state.counters["frame_p95_us"] = Percentile(frames, 0.95);
    state.counters["frame_max_us"] = frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
    state.counters["frames"] = static_cast<double>(frames.size());
    if (!headless && !frames.empty()) {
      // Over every frame run, timed or not: where a windowed frame's time goes.
      const double n = static_cast<double>(engine.clock().frameCount());
      state.counters["step_us"] = stepUs / n;
      state.counters["present_us"] = presentUs / n;
      state.counters["gpu_wait_us"] = waitUs / n;
    }
  }
  CloseRenderWindow();
}

// The busiest board a nine-guest game shows: every decoration bought, and
// nine guests' worth of food loose on the board (nine foods let go as pieces
// are, falling and resting on one another), the knife waiting for a swipe.
// Headless. Into the cut-food screen from the title, as its button does; null
// when the screen did not come.
CutFoodTargetManager* EnterFullBoard(eng::Engine& engine) {
  GameSaveData::SetHighLevel(7);
  GameSaveData::SetPlayedTutorial();
  for (int i = 0; i < 10; ++i) GameSaveData::AddUpgradeNum();
  bench::LoadGame(engine);
  for (int guard = 0; guard < 60 * 10 && !engine.FindObjectOfType<TitleScript>(); ++guard) engine.Step(1.0f / 60.0f);
  for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);  // the opening fade
  if (auto* title = engine.FindObjectOfType<TitleScript>()) title->ClickCutFoodButton();
  for (int guard = 0; guard < 60 * 30; ++guard) {
    engine.Step(1.0f / 60.0f);
    CutFoodPlayer* knife = Knife();
    if (knife && knife->CheckControlState(CutFoodPlayer::ControlState::Control)) break;
  }
  return CutFoodTargetManager::Live();
}

// Nine foods let go over the board, loose as pieces are.
void LetNineFoodsGo(CutFoodTargetManager& targets) {
  for (int i = 0; i < 9; ++i) {
    eng::GameObject* food = targets.CreateCutFoodTarget(static_cast<cutfood::TargetType>((i * 3) % 26), 0);
    if (!food) continue;
    food->transform().SetLocalPosition({-0.6f + 0.6f * static_cast<float>(i % 3), 0.3f, -0.5f + 0.5f * static_cast<float>(i / 3)});
    if (auto* body = food->GetComponent<eng::Rigidbody>()) {
      body->SetIsKinematic(false);
      body->SetUseGravity(true);
    }
  }
}

// The game installed and the full board entered; null (the benchmark
// skipped with the reason) when either fails.
CutFoodTargetManager* FullBoardOrSkip(eng::Engine& engine, benchmark::State& state) {
  if (!bench::InstallGame(engine, true, state)) return nullptr;
  CutFoodTargetManager* targets = EnterFullBoard(engine);
  if (!targets) state.SkipWithError("no cut-food screen");
  return targets;
}

// One iteration is one frame, once the nine have settled (two seconds).
void BM_CutFoodHeadlessFullBoardFrame(benchmark::State& state) {
  bench::PrepareGameProcess();
  eng::Engine engine{7};
  auto* targets = FullBoardOrSkip(engine, state);
  if (!targets) return;
  LetNineFoodsGo(*targets);
  for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);  // let them settle
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.Step(1.0f / 60.0f);
    frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["frame_median_us"] = Percentile(frames, 0.5);
  state.counters["frame_p95_us"] = Percentile(frames, 0.95);
  state.counters["bodies_on_board"] = static_cast<double>(targets->GetAllSliceObjects().size());
}
BENCHMARK(BM_CutFoodHeadlessFullBoardFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same board while it settles: one iteration is the two seconds from
// letting the nine go (falling, piling, sliding, coming to rest), the board
// cleared again untimed. The frames a player sees pieces move in.
void BM_CutFoodHeadlessFullBoardSettling(benchmark::State& state) {
  bench::PrepareGameProcess();
  eng::Engine engine{7};
  auto* targets = FullBoardOrSkip(engine, state);
  if (!targets) return;
  std::vector<double> frames, firstSecond;
  for (auto _ : state) {
    state.PauseTiming();
    targets->DestroyCutFoodTarget(0);
    engine.Step(1.0f / 60.0f);
    LetNineFoodsGo(*targets);
    state.ResumeTiming();
    for (int i = 0; i < 120; ++i) {
      const auto start = std::chrono::steady_clock::now();
      engine.Step(1.0f / 60.0f);
      const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
      frames.push_back(us);
      if (i < 60) firstSecond.push_back(us);
    }
  }
  state.counters["frame_median_us"] = Percentile(frames, 0.5);
  state.counters["frame_p95_us"] = Percentile(frames, 0.95);
  state.counters["first_second_median_us"] = Percentile(firstSecond, 0.5);
}
BENCHMARK(BM_CutFoodHeadlessFullBoardSettling)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CutFoodHeadlessCutFrames(benchmark::State& state) { RunCutFrames(state, true); }
BENCHMARK(BM_CutFoodHeadlessCutFrames)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_CutFoodWindowedCutFrames(benchmark::State& state) { RunCutFrames(state, false); }
BENCHMARK(BM_CutFoodWindowedCutFrames)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

BENCHMARK_MAIN();
