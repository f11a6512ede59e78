#include "mathutil/WeightedChoice.h"

#include <cmath>

namespace mathutil {

int ArraySum(const std::vector<int>& values) {
  long long sum = 0;
  for (const int v : values) sum += v;
  // Saturate rather than wrap: a sum of weights is never meant to turn negative.
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int>(sum);
}

float ArraySum(const std::vector<float>& values) {
  float sum = 0.0f;
  for (const float v : values) sum += v;
  return sum;
}

int GetRandomIndex(eng::Random& random, const std::vector<float>& weights) {
  float r = random.Range(0.0f, ArraySum(weights));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] >= r) return static_cast<int>(i);
    r -= weights[i];
  }
  return -1;
}

int GetRandomIndex(eng::Random& random, const std::vector<int>& weights) {
  std::vector<float> asFloats(weights.begin(), weights.end());
  return GetRandomIndex(random, asFloats);
}

DateTime RandomDateTime(eng::Random& random, DateTime start, DateTime end) {
  if (start > end) return start;
  const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count();
  const float offset = random.Range(0.0f, static_cast<float>(span));
  const auto ms = std::chrono::milliseconds(static_cast<long long>(std::llround(static_cast<double>(offset))));
  // A float's rounding can land a millisecond past the end; the end is the last possible answer.
  const DateTime result = start + std::chrono::duration_cast<DateTime::duration>(ms);
  return result > end ? end : result;
}

}  // namespace mathutil
