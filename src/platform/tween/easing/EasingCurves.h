#pragma once
// The formulas of the easing curves, in the header so that a call whose curve
// is known where it is made compiles to the formula itself. Each takes the
// start s, the end e and the normalised time t (0 at the start, 1 at the end).
// Only linear and spring clamp t; the others extrapolate outside 0..1, which
// overshooting tweens rely on.
#include <algorithm>
#include <cmath>

namespace easing {

namespace detail {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr float kElasticShift = kElasticPeriod / 4.0f;  // 0.075
inline constexpr float kElasticFrequency = 2.0f * kPi / kElasticPeriod;

// The back curves are held as k + 1 and k.
inline constexpr float kBack = 1.70158f;
inline constexpr float kBackPowerful = 5.00158f;
inline constexpr float kBackFeeble = 1.00158f;
inline constexpr float kBackInOut = 2.5949095f;  // 1.70158 * 1.525

inline float Pow2(float x) { return std::exp2(x); }

inline float InBack(float s, float e, float t, float k) {
  const float c = e - s;
  return c * t * t * ((k + 1.0f) * t - k) + s;
}

inline float OutBack(float s, float e, float t, float k) {
  const float c = e - s;
  const float w = t - 1.0f;
  return c * (w * w * ((k + 1.0f) * w + k) + 1.0f) + s;
}

// The out-bounce from 0 to 1: four falling arcs, each a parabola.
inline float BounceOut(float t) {
  constexpr float kDivisor = 2.75f;
  constexpr float kFactor = 7.5625f;
  if (t < 1.0f / kDivisor) return kFactor * t * t;
  if (t < 2.0f / kDivisor) {
    const float w = t - 1.5f / kDivisor;
    return kFactor * w * w + 0.75f;
  }
  if (t < 2.5f / kDivisor) {
    const float w = t - 2.25f / kDivisor;
    return kFactor * w * w + 0.9375f;
  }
  const float w = t - 2.625f / kDivisor;
  return kFactor * w * w + 0.984375f;
}

}  // namespace detail

inline float easeInQuad(float s, float e, float t) { return (e - s) * t * t + s; }
inline float easeOutQuad(float s, float e, float t) { return -(e - s) * t * (t - 2.0f) + s; }
inline float easeInOutQuad(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * u * u + s;
  const float w = u - 1.0f;
  return -half * (w * (w - 2.0f) - 1.0f) + s;
}

inline float easeInCubic(float s, float e, float t) { return (e - s) * t * t * t + s; }
inline float easeOutCubic(float s, float e, float t) {
  const float w = t - 1.0f;
  return (e - s) * (w * w * w + 1.0f) + s;
}
inline float easeInOutCubic(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * u * u * u + s;
  const float w = u - 2.0f;
  return half * (w * w * w + 2.0f) + s;
}

inline float easeInQuart(float s, float e, float t) { return (e - s) * t * t * t * t + s; }
inline float easeOutQuart(float s, float e, float t) {
  const float w = t - 1.0f;
  return -(e - s) * (w * w * w * w - 1.0f) + s;
}
inline float easeInOutQuart(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * u * u * u * u + s;
  const float w = u - 2.0f;
  return -half * (w * w * w * w - 2.0f) + s;
}

inline float easeInQuint(float s, float e, float t) { return (e - s) * t * t * t * t * t + s; }
inline float easeOutQuint(float s, float e, float t) {
  const float w = t - 1.0f;
  return (e - s) * (w * w * w * w * w + 1.0f) + s;
}
inline float easeInOutQuint(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * u * u * u * u * u + s;
  const float w = u - 2.0f;
  return half * (w * w * w * w * w + 2.0f) + s;
}

// The sine and expo curves in two halves: the one call into the maths
// library, which depends on t alone, and the rest of the formula given that
// call's result f. Many tweens of one curve make all their calls first, then
// run the rest several at a time (platform/tween/CurveLanes.cpp), and get the
// very values of the whole formula.
namespace detail {
inline float InSineCall(float t) { return std::cos(t * (kPi / 2.0f)); }
inline float InSineWith(float s, float e, float /*t*/, float f) {
  const float c = e - s;
  return -c * f + c + s;
}
inline float OutSineCall(float t) { return std::sin(t * (kPi / 2.0f)); }
inline float OutSineWith(float s, float e, float /*t*/, float f) { return (e - s) * f + s; }
inline float InOutSineCall(float t) { return std::cos(kPi * t); }
inline float InOutSineWith(float s, float e, float /*t*/, float f) { return -(e - s) / 2.0f * (f - 1.0f) + s; }

inline float InExpoCall(float t) { return Pow2(10.0f * (t - 1.0f)); }
inline float InExpoWith(float s, float e, float /*t*/, float f) { return (e - s) * f + s; }
inline float OutExpoCall(float t) { return Pow2(-10.0f * t); }
inline float OutExpoWith(float s, float e, float /*t*/, float f) { return (e - s) * (1.0f - f) + s; }
inline float InOutExpoCall(float t) {
  const float u = 2.0f * t;
  return Pow2(u < 1.0f ? 10.0f * (u - 1.0f) : -10.0f * (u - 1.0f));
}
inline float InOutExpoWith(float s, float e, float t, float f) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * f + s;
  return half * (2.0f - f) + s;
}
}  // namespace detail

inline float easeInSine(float s, float e, float t) { return detail::InSineWith(s, e, t, detail::InSineCall(t)); }
inline float easeOutSine(float s, float e, float t) { return detail::OutSineWith(s, e, t, detail::OutSineCall(t)); }
inline float easeInOutSine(float s, float e, float t) {
  return detail::InOutSineWith(s, e, t, detail::InOutSineCall(t));
}

inline float easeInExpo(float s, float e, float t) { return detail::InExpoWith(s, e, t, detail::InExpoCall(t)); }
inline float easeOutExpo(float s, float e, float t) { return detail::OutExpoWith(s, e, t, detail::OutExpoCall(t)); }
inline float easeInOutExpo(float s, float e, float t) {
  return detail::InOutExpoWith(s, e, t, detail::InOutExpoCall(t));
}

inline float easeInCirc(float s, float e, float t) { return -(e - s) * (std::sqrt(1.0f - t * t) - 1.0f) + s; }
inline float easeOutCirc(float s, float e, float t) {
  const float w = t - 1.0f;
  return (e - s) * std::sqrt(1.0f - w * w) + s;
}
inline float easeInOutCirc(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return -half * (std::sqrt(1.0f - u * u) - 1.0f) + s;
  const float w = u - 2.0f;
  return half * (std::sqrt(1.0f - w * w) + 1.0f) + s;
}

// min of max rather than std::clamp: the same value for every t (NaN and -0
// included), and GCC makes it two instructions where clamp becomes branches.
inline float linear(float s, float e, float t) { return s + (e - s) * std::min(std::max(t, 0.0f), 1.0f); }

inline float spring(float s, float e, float t) {
  t = std::min(std::max(t, 0.0f), 1.0f);
  const float k = (std::sin(t * detail::kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                  (1.0f + 1.2f * (1.0f - t));
  return (e - s) * k + s;
}

inline float easeOutBounce(float s, float e, float t) { return (e - s) * detail::BounceOut(t) + s; }
// The in and in-out forms mirror the out curve in 0..1 and only then scale to
// s..e, once: the same values to float rounding, fewer operations per call.
inline float easeInBounce(float s, float e, float t) { return (e - s) * (1.0f - detail::BounceOut(1.0f - t)) + s; }
inline float easeInOutBounce(float s, float e, float t) {
  const float k = t < 0.5f ? (1.0f - detail::BounceOut(1.0f - 2.0f * t)) * 0.5f : detail::BounceOut(2.0f * t - 1.0f) * 0.5f + 0.5f;
  return (e - s) * k + s;
}

inline float easeInBack(float s, float e, float t) { return detail::InBack(s, e, t, detail::kBack); }
inline float easeOutBack(float s, float e, float t) { return detail::OutBack(s, e, t, detail::kBack); }
inline float easeInOutBack(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float k = detail::kBackInOut;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * u * u * ((k + 1.0f) * u - k) + s;
  const float w = u - 2.0f;
  return half * (w * w * ((k + 1.0f) * w + k) + 2.0f) + s;
}
inline float easeOutBackPowerfull(float s, float e, float t) { return detail::OutBack(s, e, t, detail::kBackPowerful); }
inline float easeInBackPowerfull(float s, float e, float t) { return detail::InBack(s, e, t, detail::kBackPowerful); }
inline float easeOutBackFeeble(float s, float e, float t) { return detail::OutBack(s, e, t, detail::kBackFeeble); }
inline float easeInBackFeeble(float s, float e, float t) { return detail::InBack(s, e, t, detail::kBackFeeble); }

inline float easeInElastic(float s, float e, float t) {
  const float c = e - s;
  if (t == 0.0f) return s;
  if (t == 1.0f) return c + s;
  const float w = t - 1.0f;
  return -c * detail::Pow2(10.0f * w) * std::sin((w - detail::kElasticShift) * detail::kElasticFrequency) + s;
}
inline float easeOutElastic(float s, float e, float t) {
  const float c = e - s;
  if (t == 0.0f) return s;
  if (t == 1.0f) return c + s;
  return c * detail::Pow2(-10.0f * t) * std::sin((t - detail::kElasticShift) * detail::kElasticFrequency) + c + s;
}
inline float easeInOutElastic(float s, float e, float t) {
  const float c = e - s;
  if (t == 0.0f) return s;
  const float u = 2.0f * t;
  if (u == 2.0f) return c + s;
  const float w = u - 1.0f;
  const float wave = std::sin((w - detail::kElasticShift) * detail::kElasticFrequency);
  if (u < 1.0f) return -0.5f * c * detail::Pow2(10.0f * w) * wave + s;
  return 0.5f * c * detail::Pow2(-10.0f * w) * wave + c + s;
}

// A shake that dies out: amplitude a, zero at both ends.
inline float punch(float a, float t) {
  if (t == 0.0f || t == 1.0f) return 0.0f;
  return a * detail::Pow2(-10.0f * t) * std::sin(t * (2.0f * detail::kPi) / detail::kElasticPeriod);
}

// An angle in degrees along the shorter way round the circle.
inline float clerp(float s, float e, float t) {
  const float d = e - s;
  if (d < -180.0f) return s + ((360.0f - s) + e) * t;
  if (d > 180.0f) return s - ((360.0f - e) + s) * t;
  return s + d * t;
}

namespace detail {
// punch as a curve from s: a shake around s of amplitude e - s.
inline float PunchAround(float s, float e, float t) { return s + punch(e - s, t); }
}  // namespace detail

}  // namespace easing
