#pragma once
// The inputs every curve is measured and compared on, ours and the node
// peer's alike: 1,024 times spread evenly over 0..1, ends included.
#include <array>

inline constexpr int kEaseInputCount = 1024;

inline const std::array<float, kEaseInputCount>& EaseInputs() {
  static const std::array<float, kEaseInputCount> inputs = [] {
    std::array<float, kEaseInputCount> a{};
    for (int i = 0; i < kEaseInputCount; ++i) a[i] = static_cast<float>(i) / static_cast<float>(kEaseInputCount - 1);
    return a;
  }();
  return inputs;
}
