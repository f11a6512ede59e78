/*
 * Writes small picture files to the temporary folder and loads them back: a whole file must give
 * its exact pixels, a damaged or missing one no texture and a log line. One helper builds the
 * bytes and the other puts them on disk and returns the path. The bad cases share one file name,
 * so each is loaded before the next overwrites it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/render/PixelFile.h"

namespace {

using eng::render::LoadPixelFile;

// The header is the magic, then width and height, lowest byte first. The pixel byte count is
// passed separately so a test can make the header disagree with the data. The magic needs at least
// four characters.
std::vector<std::uint8_t> PixelFile(std::uint32_t w, std::uint32_t h, std::size_t pixelBytes, const char* magic = "PCPX") {
  std::vector<std::uint8_t> bytes(magic, magic + 4);
  for (std::uint32_t v : {w, h})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xffu));
  // The first 24 bytes run from 1 to 162 without repeating, so swapped rows or channels would
  // show.
  for (std::size_t i = 0; i < pixelBytes; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7 + 1));
  return bytes;
}

std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = ::testing::TempDir() + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

TEST(PixelFileTest, AWholeFileIsItsPixelsTopRowFirst) {
  auto tex = LoadPixelFile(Write("three_by_two.rgba", PixelFile(3, 2, 3 * 2 * 4)));
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->height(), 2);
  ASSERT_EQ(tex->pixels().size(), 24u);
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(tex->pixels()[i], static_cast<std::uint8_t>(i * 7 + 1)) << i;
  // Second row's first pixel: bytes 12..15.
  EXPECT_EQ(tex->GetPixel(0, 1), glm::vec4(85, 92, 99, 106) / 255.0f);
}

TEST(PixelFileTest, AnythingButAWholeFileIsAWarningAndNoTexture) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // Seven bytes keep the magic and only three of the width's four bytes.
  std::vector<std::uint8_t> cutHeader = PixelFile(2, 2, 0);
  cutHeader.resize(7);
  // For the large side, 65536 * 16384 * 4 is exactly 2^32, which wraps to 0 and would match the
  // absent pixels.
  const Case cases[] = {
      {"empty", {}},
      {"header cut short", cutHeader},
      {"another format", PixelFile(2, 2, 16, "\x89PNG")},
      {"pixels cut short", PixelFile(2, 2, 15)},
      {"a byte too many", PixelFile(2, 2, 17)},
      {"no width", PixelFile(0, 2, 0)},
      {"no height", PixelFile(2, 0, 0)},
      // Sizes whose byte count wraps 32 bits, with a file that matches the wrapped count.
      {"side too large", PixelFile(65536, 16384, 0)},
      {"header only, promising pixels", PixelFile(4096, 4096, 0)},
  };
  for (const Case& c : cases) {
    // Without this, a warning from the previous case would satisfy the log check.
    eng::Log::Clear();
    EXPECT_FALSE(LoadPixelFile(Write("bad.rgba", c.bytes))) << c.name;
    EXPECT_FALSE(eng::Log::Lines().empty()) << c.name;
  }
  eng::Log::Clear();
  EXPECT_FALSE(LoadPixelFile(::testing::TempDir() + "/no_such_file.rgba"));
  EXPECT_FALSE(eng::Log::Lines().empty());
}

}  // namespace
