// The renderer draws the test screen the way the reference shows it: the
// program runs under SDL's offscreen driver, saves a frame, and the picture
// must match the committed one within a small tolerance (software GL rounds
// blending and filtering a little differently between builds).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/render/Texture.h"

namespace {

struct Difference {
  double meanAbs = 0.0;       // per channel, 0..255
  double farShare = 0.0;      // share of pixels with a channel off by more than 48
};

Difference Compare(const eng::render::Texture& a, const eng::render::Texture& b) {
  Difference d;
  const auto& pa = a.pixels();
  const auto& pb = b.pixels();
  std::size_t far = 0;
  double sum = 0.0;
  for (std::size_t i = 0; i < pa.size(); i += 4) {
    int worst = 0;
    for (std::size_t c = 0; c < 3; ++c) {
      const int diff = std::abs(static_cast<int>(pa[i + c]) - static_cast<int>(pb[i + c]));
      sum += diff;
      worst = std::max(worst, diff);
    }
    if (worst > 48) ++far;
  }
  const double pixels = static_cast<double>(pa.size() / 4);
  d.meanAbs = sum / (pixels * 3.0);
  d.farShare = static_cast<double>(far) / pixels;
  return d;
}

std::string RunTestScreen(const std::string& out) {
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + RENDER_TEST_SCREEN +
                              "' '" + out + "' 375 667";
  const int rc = std::system(command.c_str());
  return rc == 0 ? std::string() : "the test screen program failed: " + command;
}

TEST(ScreenshotTest, TheTestScreenMatchesItsReference) {
  const std::string out = ::testing::TempDir() + "/render_test_screen.png";
  const std::string failure = RunTestScreen(out);
  ASSERT_TRUE(failure.empty()) << failure;
  const auto shot = eng::render::Texture::LoadPng(out);
  const auto reference = eng::render::Texture::LoadPng(REFERENCE_PNG);
  ASSERT_TRUE(shot);
  ASSERT_TRUE(reference) << "no reference picture at " << REFERENCE_PNG;
  ASSERT_EQ(shot->width(), reference->width());
  ASSERT_EQ(shot->height(), reference->height());
  const Difference d = Compare(*shot, *reference);
  EXPECT_LT(d.meanAbs, 1.5) << "the picture is at " << out;
  EXPECT_LT(d.farShare, 0.005) << "the picture is at " << out;
}

TEST(ScreenshotTest, TheComparisonNoticesAMissingPart) {
  // The tolerance is tight enough to see a sprite gone: a 60 × 30 block of
  // the reference painted over.
  const auto reference = eng::render::Texture::LoadPng(REFERENCE_PNG);
  ASSERT_TRUE(reference);
  eng::render::Texture changed = *reference;
  for (int y = 400; y < 430; ++y)
    for (int x = 100; x < 160; ++x) {
      const glm::vec4 p = changed.GetPixel(x, y);
      changed.SetPixel(x, y, {1.0f - p.r, 1.0f - p.g, 1.0f - p.b, 1.0f});
    }
  const Difference d = Compare(changed, *reference);
  EXPECT_TRUE(d.meanAbs >= 1.5 || d.farShare >= 0.005) << d.meanAbs << " " << d.farShare;
}

}  // namespace
