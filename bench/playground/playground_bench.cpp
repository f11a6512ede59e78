// Whole headless frames of the debug playground while it is being played: the
// stick held and turning, so the ball rolls, bumps walls and pucks and throws
// sparks, and the action button tapped every half second, so it dashes into
// thin walls under its guard. Each iteration is one engine frame (input,
// physics, every component, the null renderer); the median frame is reported
// as a counter beside Google Benchmark's mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/AudioSetup.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "core/DebugManager.h"
#include "diagnostics/playground/PlaygroundScript.h"
#include "diagnostics/playground/PlaygroundSparks.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/TouchSource.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using eng::input::TouchEvent;

// A player's thumbs: the left one on the stick, circling; the right one
// tapping the action button. Screen pixels, y up.
class PlayingThumbs final : public eng::input::TouchSource {
 public:
  void Collect(std::int64_t frame, const eng::ScreenInfo&, eng::input::SourceFrame& out) override {
    const glm::vec2 stick{145.0f, 147.0f}, action{605.0f, 147.0f};
    if (!stickDown_) {
      out.touches.push_back({TouchEvent::Kind::Down, 1, stick});
      stickDown_ = true;
    } else {
      const float a = static_cast<float>(frame) * 0.03f;
      out.touches.push_back({TouchEvent::Kind::Move, 1, stick + 80.0f * glm::vec2(std::cos(a), std::sin(a))});
    }
    if (frame % 30 == 0) out.touches.push_back({TouchEvent::Kind::Down, 2, action});
    if (frame % 30 == 1) out.touches.push_back({TouchEvent::Kind::Up, 2, action});
  }

 private:
  bool stickDown_ = false;
};

void BM_PlaygroundFrame(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::prefs::PlayerPrefs::SetStore(nullptr);  // the in-memory store: nothing touches disk
  DebugManager::SetDebug(true);
  {
    eng::Engine engine{5};
    AppOptions options;
    options.headless = true;
    if (!InstallInput(engine, options) || !InstallRenderer(engine, options) || !InstallAudio(engine, options)) {
      state.SkipWithError("could not set up the game");
      return;
    }
    content::RegisterAll(engine);
    engine.LoadScene(content::kBootScene);
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
    SceneManager::Instance()->NextScene(SceneType::PLAYGROUND);
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);
    if (!SceneManager::Instance()->CheckNowScene(SceneType::PLAYGROUND)) {
      state.SkipWithError("the playground did not open");
      return;
    }
    eng::input::Input::Of(engine)->SetSource(std::make_unique<PlayingThumbs>());
    for (int i = 0; i < 600; ++i) engine.Step(1.0f / 60.0f);  // into the play
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      engine.Step(1.0f / 60.0f);
      frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(frames.begin(), frames.begin() + static_cast<long>(frames.size() / 2), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    // What was played, so a figure from an idle screen would show.
    state.counters["dashes"] = engine.FindObjectOfType<PlaygroundScript>()->DashCount();
    int bursts = 0;
    for (auto* s : engine.FindObjectsOfType<PlaygroundSparks>()) bursts += s->BurstCount();
    state.counters["bursts"] = bursts;
  }
  DebugManager::SetDebug(false);
}
BENCHMARK(BM_PlaygroundFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
