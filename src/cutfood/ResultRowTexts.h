#pragma once
// The words of a result row: what the guest asked for and how the cut came
// out. A share reads as its percent ("35%", cut "33%"); equal pieces as the
// count ("3 pieces") and how far the pieces were from equal, summed over
// them ("4% off", "even" for none). A guest the game ended before serving
// reads NOT_SERVED for the request and the points, NOT_SERVED_CUT for the cut.
#include <string>

namespace cutfood {

inline constexpr const char* NOT_SERVED = "\u2014";  // an em dash
inline constexpr const char* NOT_SERVED_CUT = "not served";

std::string AskedText(int divideNum, int targetPercent);
std::string CutText(int divideNum, int resultPercent, int errorPercent);

}  // namespace cutfood
