#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/MipLevels.h"

namespace {

using eng::render::MipLevelsBelow;

TEST(MipLevelsTest, SidesHalveUntilOneIsOddOrBothAreOne) {
  struct Case {
    int width, height;
    std::vector<std::pair<int, int>> levels;
  };
  const Case cases[] = {
      {8, 4, {{4, 2}, {2, 1}, {1, 1}}},
      {1, 4, {{1, 2}, {1, 1}}},
      {6, 4, {{3, 2}}},  // 3 cannot be halved into plain means
      {5, 4, {}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(c.width * c.height * 4), 9);
    const auto levels = MipLevelsBelow(c.width, c.height, rgba.data());
    ASSERT_EQ(levels.size(), c.levels.size()) << c.width << "x" << c.height;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.levels[i].first) << c.width << "x" << c.height << " level " << i + 1;
      EXPECT_EQ(levels[i].height, c.levels[i].second) << c.width << "x" << c.height << " level " << i + 1;
      EXPECT_EQ(levels[i].rgba, std::vector<std::uint8_t>(levels[i].rgba.size(), 9));
    }
  }
}

// Each channel of a 2x2 picture: the top row's pair, the bottom row's pair.
// Mesa's blit rounds each pair's mean half up, then the two rows' mean: (0, 1
// over 0, 0) makes 1 where a rounded four-way mean would make 0.
TEST(MipLevelsTest, APixelIsTheMeanOfRowMeansRoundedHalfUp) {
  const std::vector<std::uint8_t> rgba = {
      0, 10, 255, 1,  1, 20, 255, 2,   // top row
      0, 30, 255, 2,  0, 40, 254, 2};  // bottom row
  const auto levels = MipLevelsBelow(2, 2, rgba.data());
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].rgba, (std::vector<std::uint8_t>{1, 25, 255, 2}));
}

TEST(MipLevelsTest, ALevelReadsTheFourPixelsItCoversAndTheNextReadsIt) {
  // 4x2: left half dark, right half light; one-wide columns pair with themselves.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      for (int c = 0; c < 4; ++c) rgba.push_back(static_cast<std::uint8_t>(x < 2 ? 20 + c : 200 + c));
  const auto levels = MipLevelsBelow(4, 2, rgba.data());
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].rgba, (std::vector<std::uint8_t>{20, 21, 22, 23, 200, 201, 202, 203}));
  EXPECT_EQ(levels[1].rgba, (std::vector<std::uint8_t>{110, 111, 112, 113}));
}

}  // namespace
