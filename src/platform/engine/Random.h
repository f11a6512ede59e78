#pragma once
// A seeded random source. Everything random in a game draws from its engine's
// (Engine::random()), so a seed and a scripted input replay a game exactly.
// The mapping from raw bits to ranges is our own (not <random>'s distributions,
// which differ between standard libraries), so a seed means the same game on
// every platform.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) { Seed(seed); }
  void Seed(std::uint32_t seed);
  std::uint32_t seed() const { return seed_; }

  // Integers in [min, max): the maximum is excluded. An empty range gives min.
  int Range(int min, int max);
  // Floats in [min, max]: both ends included.
  float Range(float min, float max);
  // A float in [0, 1], both ends included.
  float Value();
  std::uint32_t NextBits() { return static_cast<std::uint32_t>(gen_()); }

 private:
  std::mt19937 gen_;
  std::uint32_t seed_ = 1;
};

}  // namespace eng
