#pragma once
// The easing curves. Each takes the start s, the end e and the normalised time
// t (0 at the start, 1 at the end). Only linear and spring clamp t; the others
// extrapolate outside 0..1, which overshooting tweens rely on.
#include <optional>
#include <string_view>

#include "tween/easing/EaseType.h"

namespace easing {

float easeInQuad(float s, float e, float t);
float easeOutQuad(float s, float e, float t);
float easeInOutQuad(float s, float e, float t);
float easeInCubic(float s, float e, float t);
float easeOutCubic(float s, float e, float t);
float easeInOutCubic(float s, float e, float t);
float easeInQuart(float s, float e, float t);
float easeOutQuart(float s, float e, float t);
float easeInOutQuart(float s, float e, float t);
float easeInQuint(float s, float e, float t);
float easeOutQuint(float s, float e, float t);
float easeInOutQuint(float s, float e, float t);
float easeInSine(float s, float e, float t);
float easeOutSine(float s, float e, float t);
float easeInOutSine(float s, float e, float t);
float easeInExpo(float s, float e, float t);
float easeOutExpo(float s, float e, float t);
float easeInOutExpo(float s, float e, float t);
float easeInCirc(float s, float e, float t);
float easeOutCirc(float s, float e, float t);
float easeInOutCirc(float s, float e, float t);
float linear(float s, float e, float t);
float spring(float s, float e, float t);
float easeInBounce(float s, float e, float t);
float easeOutBounce(float s, float e, float t);
float easeInOutBounce(float s, float e, float t);
float easeInBack(float s, float e, float t);
float easeOutBack(float s, float e, float t);
float easeInOutBack(float s, float e, float t);
float easeInElastic(float s, float e, float t);
float easeOutElastic(float s, float e, float t);
float easeInOutElastic(float s, float e, float t);
// A shake that dies out: amplitude a, zero at both ends.
float punch(float a, float t);
float easeOutBackPowerfull(float s, float e, float t);
float easeInBackPowerfull(float s, float e, float t);
float easeOutBackFeeble(float s, float e, float t);
float easeInBackFeeble(float s, float e, float t);

// An angle in degrees along the shorter way round the circle.
float clerp(float s, float e, float t);

using EaseFunction = float (*)(float s, float e, float t);

// The curve of a type; punch is read as a shake around s of amplitude e - s.
EaseFunction Function(EASE_TYPE type);
inline float Evaluate(EASE_TYPE type, float s, float e, float t) { return Function(type)(s, e, t); }

// "easeOutBack" <-> EASE_TYPE::easeOutBack; unknown names give nothing.
std::string_view Name(EASE_TYPE type);
std::optional<EASE_TYPE> FromName(std::string_view name);

}  // namespace easing
