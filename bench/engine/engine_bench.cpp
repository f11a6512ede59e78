// Per-frame costs of the engine core.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace {

struct Counter : eng::Component {
  int updates = 0;
  void Update() override { benchmark::DoNotOptimize(++updates); }
};

struct World {
  eng::Engine engine{1};
  World(int objects, int perObject) {
    for (int i = 0; i < objects; ++i) {
      auto& o = engine.CreateObject("o");
      for (int c = 0; c < perObject; ++c) o.AddComponent<Counter>();
    }
    engine.Step(1.0f / 60.0f);  // everyone has started
  }
};

// One whole frame with 1,000 objects of 3 components each: the 3,000 per-frame
// calls plus the physics-step and late passes over the same list.
void BM_FrameOf3000Components(benchmark::State& state) {
  World w(1000, 3);
  for (auto _ : state) w.engine.Step(1.0f / 60.0f);
  state.counters["calls"] = 3000;
}
BENCHMARK(BM_FrameOf3000Components)->Unit(benchmark::kMicrosecond);

// A frame in which time stands still: no physics steps, so this is the
// per-frame and late dispatch alone.
void BM_DispatchOf3000ComponentsNoPhysics(benchmark::State& state) {
  World w(1000, 3);
  w.engine.clock().SetTimeScale(0.0f);
  for (auto _ : state) w.engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_DispatchOf3000ComponentsNoPhysics)->Unit(benchmark::kMicrosecond);

struct Waiter : eng::Component {
  eng::Sequence Loop() {
    for (;;) co_await eng::NextFrame();
  }
};

// Resuming waiting sequences: 1,000 of them each wait one frame, resumed once a frame.
void BM_ResumeWaitingSequence(benchmark::State& state) {
  eng::Engine engine{1};
  auto& w = engine.CreateObject("w").AddComponent<Waiter>();
  constexpr int kSequences = 1000;
  for (int i = 0; i < kSequences; ++i) w.StartSequence(w.Loop());
  std::int64_t frame = 1;
  for (auto _ : state) engine.sequences().Advance(frame++, 1.0f / 60.0f, 1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * kSequences);
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSequences,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeWaitingSequence);

}  // namespace

BENCHMARK_MAIN();
