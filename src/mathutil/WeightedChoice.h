#pragma once
// Sums and weighted draws from the game's one seeded random source, shared by
// CalcManager and SystemCalc.
#include <chrono>
#include <vector>

#include "platform/engine/Random.h"

namespace mathutil {

using DateTime = std::chrono::system_clock::time_point;

int ArraySum(const std::vector<int>& values);
float ArraySum(const std::vector<float>& values);

// r drawn from 0 to the sum of the weights (both ends possible); the first
// index whose weight is at least what is left of r, taking each weight off
// as it passes. Ties go to the lower index; r = 0 picks the first entry even
// with weight 0; no entry (an empty table) gives -1.
int GetRandomIndex(eng::Random& random, const std::vector<float>& weights);
int GetRandomIndex(eng::Random& random, const std::vector<int>& weights);

// start when start is later than end; otherwise start plus a random number
// of milliseconds from 0 to the whole span (drawn as a float, rounded to the
// millisecond).
DateTime RandomDateTime(eng::Random& random, DateTime start, DateTime end);

}  // namespace mathutil
