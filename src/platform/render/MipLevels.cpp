#include "platform/render/MipLevels.h"

#include <cstddef>

namespace eng::render {

namespace {

bool Halvable(int side) { return side == 1 || side % 2 == 0; }

// Rounded half up, as the blit's 8-bit lerp with weight one half rounds.
std::uint8_t Mean(unsigned a, unsigned b) { return static_cast<std::uint8_t>((a + b + 1u) >> 1); }

MipLevel Halve(int width, int height, const std::uint8_t* rgba) {
  MipLevel level;
  level.width = width > 1 ? width / 2 : 1;
  level.height = height > 1 ? height / 2 : 1;
  level.rgba.resize(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height) * 4u);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4u;
  const std::size_t right = width > 1 ? 4u : 0u;       // a side of 1 pairs a texel with itself
  const std::size_t below = height > 1 ? rowBytes : 0u;
  std::uint8_t* out = level.rgba.data();
  for (int y = 0; y < level.height; ++y) {
    const std::uint8_t* top = rgba + static_cast<std::size_t>(height > 1 ? 2 * y : y) * rowBytes;
    const std::uint8_t* bottom = top + below;
    for (int x = 0; x < level.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(width > 1 ? 2 * x : x) * 4u;
      for (std::size_t c = 0; c < 4; ++c)
        *out++ = Mean(Mean(top[at + c], top[at + right + c]), Mean(bottom[at + c], bottom[at + right + c]));
    }
  }
  return level;
}

}  // namespace

std::vector<MipLevel> MipLevelsBelow(int width, int height, const std::uint8_t* rgba) {
  std::vector<MipLevel> levels;
  const std::uint8_t* above = rgba;
  while ((width > 1 || height > 1) && Halvable(width) && Halvable(height)) {
    levels.push_back(Halve(width, height, above));
    width = levels.back().width;
    height = levels.back().height;
    above = levels.back().rgba.data();
  }
  return levels;
}

}  // namespace eng::render
