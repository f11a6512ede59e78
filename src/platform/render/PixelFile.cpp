/*
 * Loads raw RGBA picture files into textures. LoadPixelFile measures the file, reads the fixed
 * header, has ReadPixelFileHeader check the two against each other and then reads the pixels in
 * one go. A failed step ends in a warning and nullptr.
 */
#include "platform/render/PixelFile.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace eng::render {

namespace {
// Assembled byte by byte, so the result depends on neither the machine's byte order nor the
// pointer's alignment.
std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
}  // namespace

bool ReadPixelFileHeader(const std::uint8_t* header, std::size_t headerSize, std::uint64_t fileSize, int& width,
                         int& height) {
  if (!header || headerSize < kPixelFileHeader || std::memcmp(header, "PCPX", 4) != 0) return false;
  const std::uint32_t w = Le32(header + 4), h = Le32(header + 8);
  if (w == 0 || h == 0 || w > kPixelFileMaxSide || h > kPixelFileMaxSide) return false;
  // A 2x3 picture must be exactly 12 + 24 = 36 bytes long. The outputs are written only after this
  // last check, so a refusal leaves them untouched.
  if (fileSize != kPixelFileHeader + static_cast<std::uint64_t>(w) * h * 4u) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

std::shared_ptr<Texture> LoadPixelFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    Log::Warning(fmt::format("Texture: cannot open \"{}\"", path));
    return nullptr;
  }
  std::uint8_t header[kPixelFileHeader] = {};
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  std::rewind(f);
  const std::size_t got = std::fread(header, 1, sizeof header, f);
  int w = 0, h = 0;
  std::shared_ptr<Texture> tex;
  if (size >= 0 && ReadPixelFileHeader(header, got, static_cast<std::uint64_t>(size), w, h)) {
    // The check above guarantees a header and at least one pixel, so this subtraction cannot wrap.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) - kPixelFileHeader);
    if (std::fread(pixels.data(), 1, pixels.size(), f) == pixels.size())
      tex = std::make_shared<Texture>(w, h, std::move(pixels), path);
  }
  std::fclose(f);
  if (!tex) Log::Warning(fmt::format("Texture: \"{}\" is not a whole pixel file", path));
  return tex;
}

}  // namespace eng::render
