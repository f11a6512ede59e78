#pragma once
// A picture's pixels stored as they are drawn, for the desktop build's sprite
// atlases (written by tools/spritepack beside each atlas PNG): reading one is
// a single copy, where inflating the PNG took most of the first frame.
//
// Layout: "PCPX", then width and height as little-endian 32-bit numbers, then
// width * height RGBA pixels, top row first. Nothing else may follow.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace eng::render {

inline constexpr std::size_t kPixelFileHeader = 12;
inline constexpr int kPixelFileMaxSide = 16384;

// The picture's size when `header` (the file's first bytes) starts a pixel
// file of `fileSize` bytes; false for anything else (a short, long or foreign
// file, a zero or oversized side).
bool ReadPixelFileHeader(const std::uint8_t* header, std::size_t headerSize, std::uint64_t fileSize, int& width,
                         int& height);

// The file as a texture; nullptr and a warning when it is not a whole pixel file.
std::shared_ptr<Texture> LoadPixelFile(const std::string& path);

}  // namespace eng::render
