// The skin-select screen while its grid is being scrolled: whole frames of
// the game (every component, the scroll view, the previews and buttons)
// headless with the null renderer, and windowed under SDL's offscreen driver
// on software GL, waiting for the GPU inside each timed frame. And building
// the eight characters from scratch.
#include <benchmark/benchmark.h>

#include "../common/GameBench.h"

#include <cstdlib>
#include <memory>

#include "app/AudioSetup.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "content/models/CharacterMeshes.h"
#include "screens/TitleScript.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/TouchSource.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/gl/GlRenderer.h"
#include "skins/SkinSelectScene.h"

namespace {

// A finger that keeps scrolling the grid: a 24-frame drag one way, 36 frames
// of coasting and spring-back, then the other way.
class ScrollingFinger final : public eng::input::TouchSource {
 public:
  void Collect(std::int64_t frame, const eng::ScreenInfo& screen, eng::input::SourceFrame& out) override {
    const std::int64_t k = frame % 120;
    const float dir = (frame / 120) % 2 == 0 ? -1.0f : 1.0f;
    const glm::vec2 from(screen.width * 0.5f, screen.height * 0.42f);
    const glm::vec2 by(dir * screen.width * 0.45f, 0.0f);
    using Kind = eng::input::TouchEvent::Kind;
    if (k == 0) out.touches.push_back({Kind::Down, 0, from});
    else if (k <= 24) out.touches.push_back({Kind::Move, 0, from + by * (static_cast<float>(k) / 24.0f)});
    else if (k == 25) out.touches.push_back({Kind::Up, 0, from + by});
  }
};

void RunSkinScreenFrames(benchmark::State& state, bool headless, bool openScreen = true) {
  bench::PrepareGameProcess();
  {
    eng::Engine engine{5};
    if (!bench::InstallGame(engine, headless, state)) return;
    bench::LoadGame(engine);
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
    auto* title = engine.FindObjectOfType<TitleScript>();
    if (!title) {
      state.SkipWithError("no title");
      return;
    }
    if (openScreen) title->ClickSkinButton();
    eng::input::Input::Of(engine)->SetSource(std::make_unique<ScrollingFinger>());
    for (int i = 0; i < 240; ++i) engine.Step(1.0f / 60.0f);  // every preview and button made
    auto* gl = engine.GetService<eng::render::GlRenderer>();
    eng::GameObject* panel = engine.FindIncludingInactive("SkinScrollContent");
    float lastX = panel ? panel->transform().localPosition().x : 0.0f;
    long moving = 0, frames = 0;
    for (auto _ : state) {
      engine.Step(1.0f / 60.0f);
      if (panel) {
        const float x = panel->transform().localPosition().x;
        moving += x != lastX ? 1 : 0;
        lastX = x;
      }
      ++frames;
      if (!headless) {
        PresentRenderFrame(100000);  // show it, without pacing
        if (gl) gl->WaitForGpu();
      }
    }
    // The share of timed frames in which the grid moved.
    state.counters["moving_share"] = frames ? static_cast<double>(moving) / static_cast<double>(frames) : 0.0;
    auto* screen = engine.FindObjectOfType<SkinSelectScene>(true);
    if (openScreen && (!screen || !screen->IsShown())) state.SkipWithError("the skin screen closed");
  }
  CloseRenderWindow();
}

void BM_SkinScreenScrollingHeadless(benchmark::State& state) { RunSkinScreenFrames(state, true); }
BENCHMARK(BM_SkinScreenScrollingHeadless)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2400)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SkinScreenScrollingWindowed(benchmark::State& state) { RunSkinScreenFrames(state, false); }
BENCHMARK(BM_SkinScreenScrollingWindowed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same frames on the title, without the skin screen: the machine's own
// cost of a waited-for GL frame at this moment, for comparison.
void BM_TitleFrameWindowed(benchmark::State& state) { RunSkinScreenFrames(state, false, false); }
BENCHMARK(BM_TitleFrameWindowed)->Unit(benchmark::kMillisecond)->Iterations(240)->Repetitions(5)->ReportAggregatesOnly(true);

// All eight characters, built from nothing (no cache) each time.
void BM_BuildEightCharacters(benchmark::State& state) {
  std::size_t triangles = 0;
  for (auto _ : state) {
    triangles = 0;
    for (int skin = 0; skin < content::models::kCharacterCount; ++skin) {
      content::models::ColoredParts parts = content::models::BuildCharacterMesh(skin);
      for (const auto& part : parts) triangles += part.mesh->indices.size() / 3;
      benchmark::DoNotOptimize(parts);
    }
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_BuildEightCharacters)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
