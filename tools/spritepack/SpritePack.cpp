// Packs rasterised sprites into one atlas picture with an index, the sprite
// collection the game loads.
//
//   spritepack [--pixels PIXELS_DIR] NAME OUT_DIR PIXELS_PER_UNIT SVG_DIR PNG...
//
// With --pixels the atlas is also written as a pixel file (PIXELS_DIR/NAME.rgba,
// the layout of platform/render/PixelFile.h) that the desktop game reads
// without decoding; the index names it as "pixels". It stays out of OUT_DIR,
// which the browser build packs as it is.
//
// Each PNG is named after its sprite. The sprite's SVG (SVG_DIR/NAME.svg) may
// carry data-pivot="x y" and data-border="left right top bottom" on its root
// element (fractions of the sprite). Sprites are padded and their edge pixels
// repeated into the padding, so filtering never reaches a neighbour.
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

constexpr int kPadding = 2;

struct Picture {
  std::string name;
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  std::vector<float> pivot;
  std::vector<float> border;
  int x = 0, y = 0;
};

std::vector<float> Numbers(const std::string& text) {
  std::vector<float> out;
  std::istringstream in(text);
  float v;
  while (in >> v) out.push_back(v);
  return out;
}

// Reads data-pivot and data-border from the root element of the sprite's SVG.
void ReadSettings(const std::filesystem::path& svg, Picture& p) {
  std::ifstream in(svg);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const auto open = s.find("<svg");
  const auto close = s.find('>', open);
  if (open == std::string::npos || close == std::string::npos) return;
  const std::string root = s.substr(open, close - open);
  std::smatch m;
  if (std::regex_search(root, m, std::regex(R"re(data-pivot="([^"]*)")re"))) p.pivot = Numbers(m[1]);
  if (std::regex_search(root, m, std::regex(R"re(data-border="([^"]*)")re"))) p.border = Numbers(m[1]);
}

bool Pack(std::vector<Picture>& pictures, int width, int height) {
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
  stbrp_context ctx;
  stbrp_init_target(&ctx, width, height, nodes.data(), static_cast<int>(nodes.size()));
  std::vector<stbrp_rect> rects(pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    rects[i].id = static_cast<int>(i);
    rects[i].w = pictures[i].w + 2 * kPadding;
    rects[i].h = pictures[i].h + 2 * kPadding;
  }
  if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) return false;
  for (const stbrp_rect& r : rects) {
    pictures[static_cast<std::size_t>(r.id)].x = r.x + kPadding;
    pictures[static_cast<std::size_t>(r.id)].y = r.y + kPadding;
  }
  return true;
}

// "PCPX", width and height as little-endian 32-bit numbers, the RGBA rows.
bool WritePixelFile(const std::filesystem::path& path, int width, int height, const std::vector<unsigned char>& rgba) {
  std::ofstream out(path, std::ios::binary);
  unsigned char header[12] = {'P', 'C', 'P', 'X'};
  for (int i = 0; i < 4; ++i) {
    header[4 + i] = static_cast<unsigned char>((static_cast<unsigned>(width) >> (8 * i)) & 0xffu);
    header[8 + i] = static_cast<unsigned char>((static_cast<unsigned>(height) >> (8 * i)) & 0xffu);
  }
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  out.write(reinterpret_cast<const char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

// Exit codes as the game's: 0 done, 1 failed while running (cannot write),
// 2 bad usage or bad input (a picture that cannot be read).
int main(int argc, char** argv) {
  std::filesystem::path pixelsDir;
  if (argc > 2 && std::string(argv[1]) == "--pixels") {
    pixelsDir = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc < 6) {
    std::cerr << "usage: spritepack [--pixels PIXELS_DIR] NAME OUT_DIR PIXELS_PER_UNIT SVG_DIR PNG...\n";
    return 2;
  }
  const std::string name = argv[1];
  const std::filesystem::path outDir = argv[2];
  char* ppuEnd = nullptr;
  const float ppu = std::strtof(argv[3], &ppuEnd);
  if (ppuEnd == argv[3] || *ppuEnd != '\0' || !(ppu > 0.0f) || !std::isfinite(ppu)) {
    std::cerr << "spritepack: PIXELS_PER_UNIT \"" << argv[3] << "\" is not a positive number\n";
    return 2;
  }
  const std::filesystem::path svgDir = argv[4];

  std::vector<Picture> pictures;
  for (int i = 5; i < argc; ++i) {
    const std::filesystem::path png = argv[i];
    Picture p;
    p.name = png.stem().string();
    int channels = 0;
    unsigned char* data = stbi_load(png.string().c_str(), &p.w, &p.h, &channels, 4);
    if (!data) {
      std::cerr << "spritepack: cannot read " << png << "\n";
      return 2;
    }
    p.rgba.assign(data, data + static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h) * 4u);
    stbi_image_free(data);
    ReadSettings(svgDir / (p.name + ".svg"), p);
    pictures.push_back(std::move(p));
  }
  // Same input, same atlas: pack in name order.
  std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.name < b.name; });

  // The smallest atlas that holds them: power-of-two widths, heights in steps
  // of 128 (GLES 3 and WebGL2 take any size), least area first.
  int width = 0, height = 0;
  for (int w = 128; w <= 4096; w *= 2)
    for (int h = 128; h <= 4096; h += 128) {
      if (width && static_cast<long>(w) * h >= static_cast<long>(width) * height) break;
      if (Pack(pictures, w, h)) {
        width = w;
        height = h;
        break;
      }
    }
  if (!width || !Pack(pictures, width, height)) {
    std::cerr << "spritepack: the sprites of " << name << " do not fit a 4096 atlas\n";
    return 1;
  }

  std::vector<unsigned char> atlas(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
  for (const Picture& p : pictures) {
    // Copy with the edge repeated into the padding.
    for (int y = -kPadding; y < p.h + kPadding; ++y)
      for (int x = -kPadding; x < p.w + kPadding; ++x) {
        const int sx = std::clamp(x, 0, p.w - 1), sy = std::clamp(y, 0, p.h - 1);
        const std::size_t src = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(p.w) + static_cast<std::size_t>(sx)) * 4u;
        const std::size_t dst = (static_cast<std::size_t>(p.y + y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(p.x + x)) * 4u;
        std::copy(p.rgba.begin() + static_cast<std::ptrdiff_t>(src), p.rgba.begin() + static_cast<std::ptrdiff_t>(src + 4),
                  atlas.begin() + static_cast<std::ptrdiff_t>(dst));
      }
  }
  std::filesystem::create_directories(outDir);
  const std::filesystem::path pngOut = outDir / (name + ".png");
  if (!stbi_write_png(pngOut.string().c_str(), width, height, 4, atlas.data(), width * 4)) {
    std::cerr << "spritepack: cannot write " << pngOut << "\n";
    return 1;
  }

  nlohmann::json index;
  index["name"] = name;
  index["texture"] = name + ".png";
  if (!pixelsDir.empty()) {
    std::filesystem::create_directories(pixelsDir);
    const std::filesystem::path pixelsOut = pixelsDir / (name + ".rgba");
    if (!WritePixelFile(pixelsOut, width, height, atlas)) {
      std::cerr << "spritepack: cannot write " << pixelsOut << "\n";
      return 1;
    }
    index["pixels"] = std::filesystem::absolute(pixelsOut).lexically_relative(std::filesystem::absolute(outDir)).generic_string();
  }
  index["width"] = width;
  index["height"] = height;
  index["pixelsPerUnit"] = ppu;
  nlohmann::json sprites = nlohmann::json::array();
  for (const Picture& p : pictures) {
    nlohmann::json s = {{"name", p.name}, {"x", p.x}, {"y", p.y}, {"w", p.w}, {"h", p.h}};
    if (p.pivot.size() == 2) s["pivot"] = p.pivot;
    if (p.border.size() == 4) s["border"] = p.border;
    sprites.push_back(s);
  }
  index["sprites"] = sprites;
  std::ofstream json(outDir / (name + ".json"));
  json << index.dump(1) << "\n";
  json.close();
  if (!json) {
    std::cerr << "spritepack: cannot write " << (outDir / (name + ".json")) << "\n";
    return 1;
  }
  return 0;
}
