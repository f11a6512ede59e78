#pragma once
// The few building blocks the sound generator's effects and music share.
#include <cmath>
#include <cstdint>

namespace synth {

constexpr double kPi = 3.14159265358979323846;

// A small fixed generator, so every build makes the same noise.
struct Noise {
  std::uint32_t state = 0x2545F491u;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483648.0 - 1.0;
  }
};

inline double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace synth
