/*
 * Turns a curve type into a function pointer or a text name, and a name back into a type. The
 * lookups share one constant table whose row number is the enum value, so a new curve must take
 * the same position in the enum and the table, and the count must grow with it. Nothing here
 * changes at run time, so calls need no order.
 */
#include "platform/tween/easing/Easing.h"

namespace easing {

namespace {

// A row left out of the table still compiles: later rows shift down and the last becomes an empty
// name with a null function.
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
    {"punch", detail::PunchAround},
    {"easeOutBackPowerful", easeOutBackPowerfull},
    {"easeInBackPowerful", easeInBackPowerfull},
    {"easeOutBackFeeble", easeOutBackFeeble},
    {"easeInBackFeeble", easeInBackFeeble},
};

}  // namespace

EaseFunction Function(EASE_TYPE type) {
  const int i = static_cast<int>(type);
  // A value cast from stored data can be any int; outside the table it gets linear, as in
  // Evaluate.
  if (i < 0 || i >= kEaseTypeCount) return linear;
  return kCurves[i].function;
}

std::string_view Name(EASE_TYPE type) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= kEaseTypeCount) return {};
  return kCurves[i].name;
}

// Exact, case-sensitive match: "easeOutBackPowerful" gives 33.
std::optional<EASE_TYPE> FromName(std::string_view name) {
  for (int i = 0; i < kEaseTypeCount; ++i)
    if (kCurves[i].name == name) return static_cast<EASE_TYPE>(i);
  return std::nullopt;
}

}  // namespace easing
