#include "platform/render/MipLevels.h"

#include <cstddef>
#include <cstring>

namespace eng::render {

namespace {

bool Halvable(int side) { return side == 1 || side % 2 == 0; }

// The four bytes of two pixels each meaned, rounded half up, as the blit's
// 8-bit lerp with weight one half rounds: (a + b + 1) / 2 without carries
// from one byte into the next.
std::uint32_t Mean(std::uint32_t a, std::uint32_t b) { return (a | b) - (((a ^ b) & 0xfefefefeu) >> 1); }

std::uint32_t PixelAt(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

MipLevel Halve(int width, int height, const std::uint8_t* rgba) {
  MipLevel level;
  level.width = width > 1 ? width / 2 : 1;
  level.height = height > 1 ? height / 2 : 1;
  level.rgba.resize(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height) * 4u);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4u;
  const std::size_t right = width > 1 ? 4u : 0u;  // a side of 1 pairs a texel with itself
  const std::size_t step = width > 1 ? 8u : 4u;
  const std::size_t below = height > 1 ? rowBytes : 0u;
  std::uint8_t* out = level.rgba.data();
  for (int y = 0; y < level.height; ++y) {
    const std::uint8_t* top = rgba + static_cast<std::size_t>(height > 1 ? 2 * y : y) * rowBytes;
    const std::uint8_t* bottom = top + below;
    for (int x = 0; x < level.width; ++x, top += step, bottom += step, out += 4) {
      const std::uint32_t mean =
          Mean(Mean(PixelAt(top), PixelAt(top + right)), Mean(PixelAt(bottom), PixelAt(bottom + right)));
      std::memcpy(out, &mean, 4);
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
