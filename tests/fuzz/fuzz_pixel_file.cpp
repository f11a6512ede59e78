// The desktop build's atlas pixel files: any bytes on disk must give either a
// texture of exactly the size the header names, with every pixel read from
// the file, or none, and never a read past the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/engine/Log.h"
#include "platform/render/PixelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int w = 0, h = 0;
  const bool whole = eng::render::ReadPixelFileHeader(data, size, size, w, h);
  if (whole && static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u + eng::render::kPixelFileHeader != size)
    std::abort();
  static const std::string path = "/tmp/fuzz_pixel_file." + std::to_string(getpid()) + ".rgba";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  eng::Log::SetOutputEnabled(false);
  auto tex = eng::render::LoadPixelFile(path);
  eng::Log::Clear();
  if (static_cast<bool>(tex) != whole) std::abort();
  if (tex && (tex->width() != w || tex->height() != h || tex->pixels().size() + eng::render::kPixelFileHeader != size))
    std::abort();
  return 0;
}
