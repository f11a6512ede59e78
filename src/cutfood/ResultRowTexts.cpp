#include "cutfood/ResultRowTexts.h"

#include <cstdlib>

namespace cutfood {

std::string AskedText(int divideNum, int targetPercent) {
  if (divideNum > 0) return std::to_string(divideNum) + " pieces";
  return std::to_string(targetPercent) + "%";
}

std::string CutText(int divideNum, int resultPercent, int errorPercent) {
  if (divideNum <= 0) return std::to_string(resultPercent) + "%";
  if (errorPercent == 0) return "even";
  return std::to_string(std::abs(errorPercent)) + "% off";
}

}  // namespace cutfood
