// How long the tween package takes per frame with many tweens running, and
// what one easing evaluation costs.
//
// BM_Curve/<name>: one curve, known where it is called, over the 1,024 inputs
// of EaseInputs() (the same inputs compare_peer.sh hands the node peer), the
// results summed as the peer's loop sums them. BM_CurveByRuntimeType/<name>:
// the same with the type only known at run time (the switch in Evaluate).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/TweenService.h"
#include "platform/tween/easing/Easing.h"
#include "EaseInputs.h"

namespace {

using easing::EASE_TYPE;

// 10,000 tweens on 1,000 objects, a mix of moves, scales and values, none
// finishing while measured; one tween-package step per iteration.
void BM_StepTenThousandTweens(benchmark::State& state) {
  eng::Engine engine(1);
  auto& tweens = eng::tween::TweenService::Of(engine);
  std::vector<eng::GameObject*> objects;
  for (int i = 0; i < 1000; ++i) objects.push_back(&engine.CreateObject("o"));
  float sink = 0;
  for (int i = 0; i < 10000; ++i) {
    eng::tween::TweenOptions o;
    o.time = 1e6f;
    o.ease = static_cast<EASE_TYPE>(i % 22);
    eng::GameObject& target = *objects[static_cast<std::size_t>(i) % objects.size()];
    switch (i % 3) {
      case 0:
        tweens.MoveTo(target, {.x = 5.0f, .y = 2.0f}, o);
        break;
      case 1:
        tweens.ScaleTo(target, {.x = 2.0f, .y = 2.0f}, o);
        break;
      default:
        o.onUpdate = [&sink](float v) { sink += v; };
        tweens.ValueTo(target, 0.0f, 1.0f, o);
    }
  }
  engine.Step(1.0f / 60.0f);  // starts them all
  for (auto _ : state) {
    tweens.AfterSequences(engine);
    benchmark::DoNotOptimize(sink);
  }
  state.counters["tweens"] = static_cast<double>(tweens.RunningCount());
}
BENCHMARK(BM_StepTenThousandTweens)->Unit(benchmark::kMicrosecond);

// `count` position tweens, each on an object of its own, over the 22 curves
// from easeInQuad to linear in turn, none finishing while measured: one
// step of the tween package per iteration.
void StepPositionTweens(benchmark::State& state, int count) {
  eng::Engine engine(1);
  auto& tweens = eng::tween::TweenService::Of(engine);
  for (int i = 0; i < count; ++i) {
    eng::tween::TweenOptions o;
    o.time = 1e9f;
    o.ease = static_cast<EASE_TYPE>(i % 22);
    tweens.MoveTo(engine.CreateObject("o"), {.x = 5.0f, .y = 2.0f, .z = 1.0f}, o);
  }
  engine.Step(1.0f / 60.0f);  // starts them all
  for (auto _ : state) tweens.AfterSequences(engine);
  state.counters["tweens"] = static_cast<double>(tweens.RunningCount());
}

// The workload compare_tweens.sh runs @tweenjs/tween.js on.
void BM_StepTenThousandPositionTweens(benchmark::State& state) { StepPositionTweens(state, 10000); }
BENCHMARK(BM_StepTenThousandPositionTweens)->Unit(benchmark::kMicrosecond);

// How the cost per tween grows with the count: 1k, 10k and 100k.
void BM_StepPositionTweens(benchmark::State& state) { StepPositionTweens(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_StepPositionTweens)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_EaseOne(benchmark::State& state) {
  const auto type = static_cast<EASE_TYPE>(state.range(0));
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.001f;
    if (t > 1.0f) t = 0.0f;
    benchmark::DoNotOptimize(easing::Evaluate(type, 2.0f, 5.0f, t));
  }
  state.SetLabel(std::string(easing::Name(type)));
}
BENCHMARK(BM_EaseOne)
    ->Arg(static_cast<int>(EASE_TYPE::linear))
    ->Arg(static_cast<int>(EASE_TYPE::easeOutBack))
    ->Arg(static_cast<int>(EASE_TYPE::easeOutBounce))
    ->Arg(static_cast<int>(EASE_TYPE::spring))
    ->Arg(static_cast<int>(EASE_TYPE::easeInOutElastic));

// All 37 curves in turn: the average cost of one evaluation (items/s).
void BM_EaseEveryCurve(benchmark::State& state) {
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.001f;
    if (t > 1.0f) t = 0.0f;
    for (int i = 0; i < easing::kEaseTypeCount; ++i)
      benchmark::DoNotOptimize(easing::Evaluate(static_cast<EASE_TYPE>(i), 2.0f, 5.0f, t));
  }
  state.SetItemsProcessed(state.iterations() * easing::kEaseTypeCount);
}
BENCHMARK(BM_EaseEveryCurve);

template <int kType>
void BM_Curve(benchmark::State& state) {
  const std::array<float, kEaseInputCount>& inputs = EaseInputs();
  for (auto _ : state) {
    float sum = 0.0f;
    for (float t : inputs) sum += easing::Evaluate(static_cast<EASE_TYPE>(kType), 0.0f, 1.0f, t);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kEaseInputCount);
}

void BM_CurveByRuntimeType(benchmark::State& state) {
  const std::array<float, kEaseInputCount>& inputs = EaseInputs();
  auto type = static_cast<EASE_TYPE>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(type);  // the compiler cannot know the curve
    float sum = 0.0f;
    for (float t : inputs) sum += easing::Evaluate(type, 0.0f, 1.0f, t);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kEaseInputCount);
}

template <int... kTypes>
bool RegisterCurves(std::integer_sequence<int, kTypes...>) {
  (benchmark::RegisterBenchmark(("BM_Curve/" + std::string(easing::Name(static_cast<EASE_TYPE>(kTypes)))).c_str(),
                                BM_Curve<kTypes>),
   ...);
  for (int i = 0; i < easing::kEaseTypeCount; ++i)
    benchmark::RegisterBenchmark(
        ("BM_CurveByRuntimeType/" + std::string(easing::Name(static_cast<EASE_TYPE>(i)))).c_str(),
        BM_CurveByRuntimeType)
        ->Arg(i);
  return true;
}
const bool kCurvesRegistered = RegisterCurves(std::make_integer_sequence<int, easing::kEaseTypeCount>());

}  // namespace
