#pragma once
// The smaller copies of a picture that the GL reads when the picture is drawn
// shrunk: each level half the one above, each pixel the mean of the four it
// covers, rounded as Mesa's own mipmap blit rounds (the mean of each pair in
// a row, rounded half up, then the mean of the two rows the same way), so the
// levels are the ones glGenerateMipmap makes on software GL. Made on the CPU,
// they cost the first frame no blit shader to compile.
//
// Halving stops where a side to be halved is odd: below that a GL's levels
// are no longer plain means (its blit filters between texels), and a sprite
// drawn that small is a few pixels wide.
#include <cstdint>
#include <vector>

namespace eng::render {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, four bytes a pixel
};

// The levels below a width x height RGBA picture, largest first; none when a
// side is odd (above 1) or the picture is a single pixel.
std::vector<MipLevel> MipLevelsBelow(int width, int height, const std::uint8_t* rgba);

}  // namespace eng::render
