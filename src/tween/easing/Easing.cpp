/*
 * Computes the easing curves and ties each EASE_TYPE to its function and its name. A typical curve
 * scales a shape that runs from 0 to 1 by e - s and adds s. Function and Name index kCurves by the
 * enum value and FromName searches it, so the table must keep the enum's order. The curves hold no
 * state; each result depends on the arguments alone.
 */
#include "tween/easing/Easing.h"

#include <algorithm>
#include <cmath>

namespace easing {

namespace {

constexpr float kPi = 3.14159265358979f;
// One swing of the elastic waves, in the time variable that their sine uses.
constexpr float kElasticPeriod = 0.3f;
// A quarter period turns the sine to -1 at time 0: sin(-0.075 * 2 * pi / 0.3) = sin(-pi / 2). The
// elastic curves need that to meet s or e there.
constexpr float kElasticShift = kElasticPeriod / 4.0f;  // 0.075
constexpr float kElasticFrequency = 2.0f * kPi / kElasticPeriod;

// The back curves are held as k + 1 and k.
constexpr float kBack = 1.70158f;
// A larger k overshoots further: about 51 % of e - s here, against 10 % for kBack and 4 % for
// kBackFeeble.
constexpr float kBackPowerful = 5.00158f;
constexpr float kBackFeeble = 1.00158f;
// Each half of easeInOutBack covers half the change, so k is larger: an overshoot of 20 % of a
// half is again about 10 % of the whole.
constexpr float kBackInOut = 2.5949095f;  // 1.70158 * 1.525

float Pow2(float x) { return std::exp2(x); }

// Moves away from e first: with k = 1.70158, t = 0.5 gives 0.25 * (1.35079 - 1.70158), about
// -0.088 of the change.
float InBack(float s, float e, float t, float k) {
  const float c = e - s;
  return c * t * t * ((k + 1.0f) * t - k) + s;
}

// InBack turned round: w runs from -1 to 0, so the curve passes e and then settles back on it.
float OutBack(float s, float e, float t, float k) {
  const float c = e - s;
  const float w = t - 1.0f;
  return c * (w * w * ((k + 1.0f) * w + k) + 1.0f) + s;
}

// Gives punch the (s, e, t) signature that kCurves needs. The value is s at both ends, so such a
// tween finishes where it began.
float PunchAround(float s, float e, float t) { return s + punch(e - s, t); }

}  // namespace

float easeInQuad(float s, float e, float t) { return (e - s) * t * t + s; }
// t * (t - 2) runs from 0 to -1, hence the leading minus.
float easeOutQuad(float s, float e, float t) { return -(e - s) * t * (t - 2.0f) + s; }
float easeInOutQuad(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * u * u + s;
  // w restarts at 0 for the second half: u = 1.5 gives w = 0.5 and -half * (-0.75 - 1), which is
  // 0.875 of the whole change.
  const float w = u - 1.0f;
  return -half * (w * (w - 2.0f) - 1.0f) + s;
}

float easeInCubic(float s, float e, float t) { return (e - s) * t * t * t + s; }
float easeOutCubic(float s, float e, float t) {
  const float w = t - 1.0f;
  return (e - s) * (w * w * w + 1.0f) + s;
}
float easeInOutCubic(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * u * u * u + s;
  // Here w runs from -1 to 0, so w^3 + 2 runs from 1 to 2 and picks up where the first half
  // stopped.
  const float w = u - 2.0f;
  return half * (w * w * w + 2.0f) + s;
}

float easeInQuart(float s, float e, float t) { return (e - s) * t * t * t * t + s; }
float easeOutQuart(float s, float e, float t) {
  const float w = t - 1.0f;
  // An even power loses the sign of w, so the shape is 1 - w^4 with both signs turned; the odd
  // powers add 1 instead.
  return -(e - s) * (w * w * w * w - 1.0f) + s;
}
float easeInOutQuart(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * u * u * u * u + s;
  const float w = u - 2.0f;
  return -half * (w * w * w * w - 2.0f) + s;
}

float easeInQuint(float s, float e, float t) { return (e - s) * t * t * t * t * t + s; }
float easeOutQuint(float s, float e, float t) {
  const float w = t - 1.0f;
  return (e - s) * (w * w * w * w * w + 1.0f) + s;
}
float easeInOutQuint(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * u * u * u * u * u + s;
  const float w = u - 2.0f;
  return half * (w * w * w * w * w + 2.0f) + s;
}

// The cosine falls from 1 to 0 over a quarter turn, so c - c * cos rises from 0 to c.
float easeInSine(float s, float e, float t) {
  const float c = e - s;
  return -c * std::cos(t * (kPi / 2.0f)) + c + s;
}
float easeOutSine(float s, float e, float t) { return (e - s) * std::sin(t * (kPi / 2.0f)) + s; }
float easeInOutSine(float s, float e, float t) { return -(e - s) / 2.0f * (std::cos(kPi * t) - 1.0f) + s; }

// Starts slightly off s: at t = 0 the factor is 2^-10, about 0.001 of the change.
float easeInExpo(float s, float e, float t) { return (e - s) * Pow2(10.0f * (t - 1.0f)) + s; }
// The reverse of easeInExpo: exact at the start, but only about 0.999 of the change at t = 1.
float easeOutExpo(float s, float e, float t) { return (e - s) * (1.0f - Pow2(-10.0f * t)) + s; }
float easeInOutExpo(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * Pow2(10.0f * (u - 1.0f)) + s;
  return half * (2.0f - Pow2(-10.0f * (u - 1.0f))) + s;
}

// Needs t within -1..1, and easeOutCirc needs 0..2; beyond that the root is of a negative number
// and the result is NaN.
float easeInCirc(float s, float e, float t) { return -(e - s) * (std::sqrt(1.0f - t * t) - 1.0f) + s; }
float easeOutCirc(float s, float e, float t) {
  const float w = t - 1.0f;
  return (e - s) * std::sqrt(1.0f - w * w) + s;
}
float easeInOutCirc(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float u = 2.0f * t;
  if (u < 1.0f) return -half * (std::sqrt(1.0f - u * u) - 1.0f) + s;
  const float w = u - 2.0f;
  return half * (std::sqrt(1.0f - w * w) + 1.0f) + s;
}

float linear(float s, float e, float t) { return s + (e - s) * std::clamp(t, 0.0f, 1.0f); }

float spring(float s, float e, float t) {
  // Without the clamp, t above 1 would raise a negative base to 2.2, which is NaN. At t = 1 that
  // power is 0, so the swing has died out and k is exactly 1.
  t = std::clamp(t, 0.0f, 1.0f);
  const float k = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                  (1.0f + 1.2f * (1.0f - t));
  return (e - s) * k + s;
}

float easeOutBounce(float s, float e, float t) {
  const float c = e - s;
  constexpr float kDivisor = 2.75f;
  // 7.5625 is 2.75 squared, so the first parabola reaches the full change at t = 1 / 2.75, where
  // the next piece takes over.
  constexpr float kFactor = 7.5625f;
  if (t < 1.0f / kDivisor) return c * kFactor * t * t + s;
  if (t < 2.0f / kDivisor) {
    // Centred on the middle of this piece. At its edges w is 0.5 / 2.75 either way, so the square
    // term is 0.25 and 0.75 + 0.25 meets the neighbours at 1.
    const float w = t - 1.5f / kDivisor;
    return c * (kFactor * w * w + 0.75f) + s;
  }
  if (t < 2.5f / kDivisor) {
    // Half as wide as the piece before: the edges give 0.0625 + 0.9375 = 1.
    const float w = t - 2.25f / kDivisor;
    return c * (kFactor * w * w + 0.9375f) + s;
  }
  // The last rebound dips by 1/64 and is back at 1 when t = 1.
  const float w = t - 2.625f / kDivisor;
  return c * (kFactor * w * w + 0.984375f) + s;
}
float easeInBounce(float s, float e, float t) {
  const float c = e - s;
  // easeOutBounce played backwards: 1 - t reverses the time and the subtraction from c reverses
  // the value, so t = 0 gives c - c = 0.
  return c - easeOutBounce(0.0f, c, 1.0f - t) + s;
}
// Each half runs a full bounce at half height: t = 0.75 takes easeOutBounce at 0.5, which is
// 0.765625, and gives 0.3828 + 0.5 = 0.8828 of the change.
float easeInOutBounce(float s, float e, float t) {
  const float c = e - s;
  if (t < 0.5f) return easeInBounce(0.0f, c, 2.0f * t) * 0.5f + s;
  return easeOutBounce(0.0f, c, 2.0f * t - 1.0f) * 0.5f + c * 0.5f + s;
}

float easeInBack(float s, float e, float t) { return InBack(s, e, t, kBack); }
float easeOutBack(float s, float e, float t) { return OutBack(s, e, t, kBack); }
float easeInOutBack(float s, float e, float t) {
  const float half = (e - s) / 2.0f;
  const float k = kBackInOut;
  const float u = 2.0f * t;
  if (u < 1.0f) return half * u * u * ((k + 1.0f) * u - k) + s;
  const float w = u - 2.0f;
  return half * (w * w * ((k + 1.0f) * w + k) + 2.0f) + s;
}
float easeOutBackPowerfull(float s, float e, float t) { return OutBack(s, e, t, kBackPowerful); }
float easeInBackPowerfull(float s, float e, float t) { return InBack(s, e, t, kBackPowerful); }
float easeOutBackFeeble(float s, float e, float t) { return OutBack(s, e, t, kBackFeeble); }
float easeInBackFeeble(float s, float e, float t) { return InBack(s, e, t, kBackFeeble); }

float easeInElastic(float s, float e, float t) {
  const float c = e - s;
  // Keeps the start exact; the formula alone would miss s by about 0.0005 of the change.
  if (t == 0.0f) return s;
  if (t == 1.0f) return c + s;
  const float w = t - 1.0f;
  return -c * Pow2(10.0f * w) * std::sin((w - kElasticShift) * kElasticFrequency) + s;
}
float easeOutElastic(float s, float e, float t) {
  const float c = e - s;
  if (t == 0.0f) return s;
  if (t == 1.0f) return c + s;
  return c * Pow2(-10.0f * t) * std::sin((t - kElasticShift) * kElasticFrequency) + c + s;
}
float easeInOutElastic(float s, float e, float t) {
  const float c = e - s;
  if (t == 0.0f) return s;
  const float u = 2.0f * t;
  if (u == 2.0f) return c + s;
  const float w = u - 1.0f;
  // At w = 0 the wave is -1, so both branches below give half the change and join without a jump.
  const float wave = std::sin((w - kElasticShift) * kElasticFrequency);
  if (u < 1.0f) return -0.5f * c * Pow2(10.0f * w) * wave + s;
  return 0.5f * c * Pow2(-10.0f * w) * wave + c + s;
}

float punch(float a, float t) {
  // The period does not divide 1 evenly, so without this test a small rest would remain at t = 1.
  if (t == 0.0f || t == 1.0f) return 0.0f;
  // The swing halves with every 0.1 of t. The sine first reaches 1 at t = 0.075, where the decay
  // is already 2^-0.75, so the first peak is about 0.6 * a.
  return a * Pow2(-10.0f * t) * std::sin(t * (2.0f * kPi) / kElasticPeriod);
}

float clerp(float s, float e, float t) {
  const float d = e - s;
  // From 350 to 10, d is -340 and the step is 10 + 10 = 20, so t = 0.5 gives 360. The result is
  // not wrapped: t = 1 gives 370, the same direction as 10.
  if (d < -180.0f) return s + ((360.0f - s) + e) * t;
  if (d > 180.0f) return s - ((360.0f - e) + s) * t;
  return s + d * t;
}

namespace {

// The name is the text that FromName matches; it may differ from the function's spelling, as
// easeOutBackPowerful does.
struct Entry {
  std::string_view name;
  EaseFunction function;
};

// Index = EASE_TYPE value.
constexpr Entry kCurves[kEaseTypeCount] = {
    {"easeInQuad", easeInQuad},
    {"easeOutQuad", easeOutQuad},
    {"easeInOutQuad", easeInOutQuad},
    {"easeInCubic", easeInCubic},
    {"easeOutCubic", easeOutCubic},
    {"easeInOutCubic", easeInOutCubic},
    {"easeInQuart", easeInQuart},
    {"easeOutQuart", easeOutQuart},
    {"easeInOutQuart", easeInOutQuart},
    {"easeInQuint", easeInQuint},
    {"easeOutQuint", easeOutQuint},
    {"easeInOutQuint", easeInOutQuint},
    {"easeInSine", easeInSine},
    {"easeOutSine", easeOutSine},
    {"easeInOutSine", easeInOutSine},
    {"easeInExpo", easeInExpo},
    {"easeOutExpo", easeOutExpo},
    {"easeInOutExpo", easeInOutExpo},
    {"easeInCirc", easeInCirc},
    {"easeOutCirc", easeOutCirc},
    {"easeInOutCirc", easeInOutCirc},
    {"linear", linear},
    {"spring", spring},
    {"easeInBounce", easeInBounce},
    {"easeOutBounce", easeOutBounce},
    {"easeInOutBounce", easeInOutBounce},
    {"easeInBack", easeInBack},
    {"easeOutBack", easeOutBack},
    {"easeInOutBack", easeInOutBack},
    {"easeInElastic", easeInElastic},
    {"easeOutElastic", easeOutElastic},
    {"easeInOutElastic", easeInOutElastic},
    {"punch", PunchAround},
    {"easeOutBackPowerful", easeOutBackPowerfull},
    {"easeInBackPowerful", easeInBackPowerfull},
    {"easeOutBackFeeble", easeOutBackFeeble},
    {"easeInBackFeeble", easeInBackFeeble},
};

}  // namespace

EaseFunction Function(EASE_TYPE type) {
  const int i = static_cast<int>(type);
  // A value outside the table falls back to linear, so Evaluate still has a curve to call.
  if (i < 0 || i >= kEaseTypeCount) return linear;
  return kCurves[i].function;
}

std::string_view Name(EASE_TYPE type) {
  const int i = static_cast<int>(type);
  // Unlike Function, this does not fall back to linear: an unknown value has an empty name.
  if (i < 0 || i >= kEaseTypeCount) return {};
  return kCurves[i].name;
}

std::optional<EASE_TYPE> FromName(std::string_view name) {
  // Compares exactly, case included: "easeoutback" finds nothing.
  for (int i = 0; i < kEaseTypeCount; ++i)
    if (kCurves[i].name == name) return static_cast<EASE_TYPE>(i);
  return std::nullopt;
}

}  // namespace easing
