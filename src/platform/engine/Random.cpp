#include "platform/engine/Random.h"

namespace eng {

void Random::Seed(std::uint32_t seed) {
  seed_ = seed;
  gen_.seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Lemire's multiply-and-reject: unbiased and the same on every platform.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t x;
  do {
    x = NextBits();
  } while (x >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(x % span));
}

float Random::Value() {
  // 24 bits over 2^24 - 1 so that 1 itself can come up.
  const std::uint32_t bits = NextBits() >> 8;
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) {
  if (max < min) return min;
  const float v = min + (max - min) * Value();
  return v > max ? max : v;
}

}  // namespace eng
