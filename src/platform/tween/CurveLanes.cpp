#include "platform/tween/CurveLanes.h"

#include <algorithm>
#include <utility>

#include "platform/tween/easing/Easing.h"

namespace eng::tween {

std::uint32_t CurveLane::Add(const LaneMotion& motion, std::uint32_t owner, GameObject* object, std::uint8_t tag) {
  fromX_.push_back(motion.from.x);
  fromY_.push_back(motion.from.y);
  fromZ_.push_back(motion.from.z);
  toX_.push_back(motion.to.x);
  toY_.push_back(motion.to.y);
  toZ_.push_back(motion.to.z);
  elapsed_.push_back(motion.elapsed);
  time_.push_back(motion.time);
  backwards_.push_back(motion.backwards ? 1.0f : 0.0f);
  owner_.push_back(owner);
  object_.push_back(object);
  tag_.push_back(tag);
  results_.emplace_back();
  elapsedBefore_.push_back(0.0);
  return static_cast<std::uint32_t>(owner_.size() - 1);
}

std::uint32_t CurveLane::Remove(std::uint32_t slot) {
  const std::size_t last = owner_.size() - 1;
  auto move = [&](auto& v) {
    v[slot] = v[last];
    v.pop_back();
  };
  const std::uint32_t moved = owner_[last];
  move(fromX_);
  move(fromY_);
  move(fromZ_);
  move(toX_);
  move(toY_);
  move(toZ_);
  move(elapsed_);
  move(time_);
  move(backwards_);
  move(owner_);
  move(object_);
  move(tag_);
  move(results_);
  move(elapsedBefore_);
  stepped_ = std::min(stepped_, owner_.size());
  return moved;
}

LaneMotion CurveLane::Motion(std::uint32_t slot) const {
  LaneMotion m;
  m.from = {fromX_[slot], fromY_[slot], fromZ_[slot]};
  m.to = {toX_[slot], toY_[slot], toZ_[slot]};
  m.elapsed = elapsed_[slot];
  m.time = time_[slot];
  m.backwards = backwards_[slot] != 0.0f;
  return m;
}

// The hot loop: the same arithmetic, operation for operation, as the tween
// service's own per-tween path, so a value is the same whichever path made it.
// Written without branches so that the compiler runs several tweens at once.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
// On x86-64 the loop is also built for AVX2 (twice as many tweens per
// instruction, and blends in one instruction), picked when the processor has
// it. AVX2 alone brings no fused multiply-add, so every value stays the same.
#define LANE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define LANE_CLONES
#endif

// The curves whose formula calls the maths library once per value of t.
template <easing::EASE_TYPE kCurve>
struct SplitCurve {
  static constexpr bool kSplit = false;
};
#define SPLIT_CURVE(type, name)                                                            \
  template <>                                                                              \
  struct SplitCurve<easing::EASE_TYPE::type> {                                             \
    static constexpr bool kSplit = true;                                                   \
    static float Call(float t) { return easing::detail::name##Call(t); }                   \
    static float With(float s, float e, float t, float f) { return easing::detail::name##With(s, e, t, f); } \
  };
SPLIT_CURVE(easeInSine, InSine)
SPLIT_CURVE(easeOutSine, OutSine)
SPLIT_CURVE(easeInOutSine, InOutSine)
SPLIT_CURVE(easeInExpo, InExpo)
SPLIT_CURVE(easeOutExpo, OutExpo)
SPLIT_CURVE(easeInOutExpo, InOutExpo)
#undef SPLIT_CURVE

template <easing::EASE_TYPE kCurve>
LANE_CLONES std::int32_t EaseLane(std::size_t n, double dt, const float* __restrict fromX, const float* __restrict fromY,
              const float* __restrict fromZ, const float* __restrict toX, const float* __restrict toY,
              const float* __restrict toZ, const float* __restrict time, const float* __restrict backwards,
              double* __restrict elapsed, double* __restrict before, LaneResult* __restrict out) {
  std::int32_t anyFinished = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double now = elapsed[k] + dt;
    before[k] = elapsed[k];
    elapsed[k] = now;
    // A run of no length ends at once; the division by 1 is never used then.
    const bool timed = time[k] > 0.0f;
    const double ratio = now / static_cast<double>(timed ? time[k] : 1.0f);
    const float progress = timed ? static_cast<float>(std::min(ratio, 1.0)) : 1.0f;
    const float p = backwards[k] != 0.0f ? 1.0f - progress : progress;
    out[k].finished = progress >= 1.0f ? 1 : 0;
    anyFinished |= out[k].finished;
    if constexpr (SplitCurve<kCurve>::kSplit) {
      out[k].x = p;  // the eased values come in the two loops below
    } else {
      out[k].x = easing::Evaluate(kCurve, fromX[k], toX[k], p);
      out[k].y = easing::Evaluate(kCurve, fromY[k], toY[k], p);
      out[k].z = easing::Evaluate(kCurve, fromZ[k], toZ[k], p);
    }
  }
  if constexpr (SplitCurve<kCurve>::kSplit) {
    // A library call cannot run several tweens at once: the calls go in a
    // tight loop of their own, the arithmetic round them in one that can.
    for (std::size_t k = 0; k < n; ++k) out[k].y = SplitCurve<kCurve>::Call(out[k].x);
    for (std::size_t k = 0; k < n; ++k) {
      const float p = out[k].x, f = out[k].y;
      out[k].x = SplitCurve<kCurve>::With(fromX[k], toX[k], p, f);
      out[k].y = SplitCurve<kCurve>::With(fromY[k], toY[k], p, f);
      out[k].z = SplitCurve<kCurve>::With(fromZ[k], toZ[k], p, f);
    }
  }
  return anyFinished;
}

template <easing::EASE_TYPE kCurve>
bool StepLane(CurveLane& lane, double dt) {
  const std::int32_t anyFinished = EaseLane<kCurve>(lane.size(), dt, lane.fromX_.data(), lane.fromY_.data(), lane.fromZ_.data(), lane.toX_.data(),
                   lane.toY_.data(), lane.toZ_.data(), lane.time_.data(), lane.backwards_.data(),
                   lane.elapsed_.data(), lane.elapsedBefore_.data(), lane.results_.data());
  lane.stepped_ = lane.size();
  return anyFinished != 0;
}

namespace {

using StepFunction = bool (*)(CurveLane&, double);

template <int... kCurves>
constexpr std::array<StepFunction, easing::kEaseTypeCount> StepTable(std::integer_sequence<int, kCurves...>) {
  return {&StepLane<static_cast<easing::EASE_TYPE>(kCurves)>...};
}

constexpr auto kStepByCurve = StepTable(std::make_integer_sequence<int, easing::kEaseTypeCount>());

}  // namespace

bool CurveLane::Step(easing::EASE_TYPE curve, double dt) {
  return size() > 0 && kStepByCurve[static_cast<std::size_t>(CurveLanes::Index(curve))](*this, dt);
}

easing::EASE_TYPE CurveLanes::Index(easing::EASE_TYPE curve) {
  const int i = static_cast<int>(curve);
  if (i < 0 || i >= easing::kEaseTypeCount) return easing::EASE_TYPE::linear;
  return curve;
}

bool CurveLanes::Step(double scaledDt, double unscaledDt) {
  bool anyFinished = false;
  for (std::size_t i = 0; i < lanes_[0].size(); ++i) {
    const auto curve = static_cast<easing::EASE_TYPE>(i);
    anyFinished |= lanes_[0][i].Step(curve, scaledDt);
    anyFinished |= lanes_[1][i].Step(curve, unscaledDt);
  }
  return anyFinished;
}

void CurveLanes::ForgetStep() {
  for (auto& clock : lanes_)
    for (auto& lane : clock) lane.ForgetStep();
}

}  // namespace eng::tween
