/*
 * Words the request and the outcome of a cut, in English or Japanese according to the language
 * setting.
 */
#include "cutfood/ResultRowTexts.h"

#include <cstdlib>

#include "core/Define.h"

namespace cutfood {

std::string AskedText(int divideNum, int targetPercent) {
  if (divideNum > 0) return std::to_string(divideNum) + (Define::IsEnglishLanguage() ? " pieces" : " 等分");
  return std::to_string(targetPercent) + "%";
}

// A positive divideNum selects the equal-pieces wording. The error's sign is dropped: -4 and 4
// both read "4% off".
std::string CutText(int divideNum, int resultPercent, int errorPercent) {
  if (divideNum <= 0) return std::to_string(resultPercent) + "%";
  if (errorPercent == 0) return Define::IsEnglishLanguage() ? "even" : "ぴったり";
  return std::to_string(std::abs(errorPercent)) + (Define::IsEnglishLanguage() ? "% off" : "%ずれ");
}

}  // namespace cutfood
