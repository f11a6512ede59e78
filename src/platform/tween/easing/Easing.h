#pragma once
// The easing curves by type (EASE_TYPE), and their names. The formulas are in
// EasingCurves.h; Evaluate is inline too, so a call with a type known where it
// is made (Evaluate(EASE_TYPE::easeOutBack, ...)) compiles to that curve's
// formula alone, with no call at all. A type known only at run time costs one
// switch.
#include <optional>
#include <string_view>

#include "platform/tween/easing/EaseType.h"
#include "platform/tween/easing/EasingCurves.h"

#if defined(__GNUC__) || defined(__clang__)
#define EASING_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define EASING_ALWAYS_INLINE inline
#endif

namespace easing {

using EaseFunction = float (*)(float s, float e, float t);

// The curve of a type; punch is read as a shake around s of amplitude e - s.
// An unknown type is linear.
EASING_ALWAYS_INLINE float Evaluate(EASE_TYPE type, float s, float e, float t) {
  switch (type) {
    case EASE_TYPE::easeInQuad: return easeInQuad(s, e, t);
    case EASE_TYPE::easeOutQuad: return easeOutQuad(s, e, t);
    case EASE_TYPE::easeInOutQuad: return easeInOutQuad(s, e, t);
    case EASE_TYPE::easeInCubic: return easeInCubic(s, e, t);
    case EASE_TYPE::easeOutCubic: return easeOutCubic(s, e, t);
    case EASE_TYPE::easeInOutCubic: return easeInOutCubic(s, e, t);
    case EASE_TYPE::easeInQuart: return easeInQuart(s, e, t);
    case EASE_TYPE::easeOutQuart: return easeOutQuart(s, e, t);
    case EASE_TYPE::easeInOutQuart: return easeInOutQuart(s, e, t);
    case EASE_TYPE::easeInQuint: return easeInQuint(s, e, t);
    case EASE_TYPE::easeOutQuint: return easeOutQuint(s, e, t);
    case EASE_TYPE::easeInOutQuint: return easeInOutQuint(s, e, t);
    case EASE_TYPE::easeInSine: return easeInSine(s, e, t);
    case EASE_TYPE::easeOutSine: return easeOutSine(s, e, t);
    case EASE_TYPE::easeInOutSine: return easeInOutSine(s, e, t);
    case EASE_TYPE::easeInExpo: return easeInExpo(s, e, t);
    case EASE_TYPE::easeOutExpo: return easeOutExpo(s, e, t);
    case EASE_TYPE::easeInOutExpo: return easeInOutExpo(s, e, t);
    case EASE_TYPE::easeInCirc: return easeInCirc(s, e, t);
    case EASE_TYPE::easeOutCirc: return easeOutCirc(s, e, t);
    case EASE_TYPE::easeInOutCirc: return easeInOutCirc(s, e, t);
    case EASE_TYPE::linear: return linear(s, e, t);
    case EASE_TYPE::spring: return spring(s, e, t);
    case EASE_TYPE::easeInBounce: return easeInBounce(s, e, t);
    case EASE_TYPE::easeOutBounce: return easeOutBounce(s, e, t);
    case EASE_TYPE::easeInOutBounce: return easeInOutBounce(s, e, t);
    case EASE_TYPE::easeInBack: return easeInBack(s, e, t);
    case EASE_TYPE::easeOutBack: return easeOutBack(s, e, t);
    case EASE_TYPE::easeInOutBack: return easeInOutBack(s, e, t);
    case EASE_TYPE::easeInElastic: return easeInElastic(s, e, t);
    case EASE_TYPE::easeOutElastic: return easeOutElastic(s, e, t);
    case EASE_TYPE::easeInOutElastic: return easeInOutElastic(s, e, t);
    case EASE_TYPE::punch: return detail::PunchAround(s, e, t);
    case EASE_TYPE::easeOutBackPowerful: return easeOutBackPowerfull(s, e, t);
    case EASE_TYPE::easeInBackPowerful: return easeInBackPowerfull(s, e, t);
    case EASE_TYPE::easeOutBackFeeble: return easeOutBackFeeble(s, e, t);
    case EASE_TYPE::easeInBackFeeble: return easeInBackFeeble(s, e, t);
  }
  return linear(s, e, t);
}

// The same curve as a function pointer, for code that keeps the curve and
// calls it every frame (a running tween).
EaseFunction Function(EASE_TYPE type);

// "easeOutBack" <-> EASE_TYPE::easeOutBack; unknown names give nothing.
std::string_view Name(EASE_TYPE type);
std::optional<EASE_TYPE> FromName(std::string_view name);

}  // namespace easing
