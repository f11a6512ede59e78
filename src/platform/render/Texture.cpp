/*
 * Keeps a picture as RGBA bytes, four to a pixel in row order, and moves it to and from PNG files.
 * Pixel edits leave the revision alone, so a batch of SetPixel or Fill calls needs one Apply or
 * ApplyRows at the end before the renderer sees it. ApplyRows gathers its rows into one range that
 * starts afresh at each Uploaded call.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/engine/Log.h"

namespace eng::render {

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), name_(std::move(name)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), name_(std::move(name)), pixels_(std::move(rgba)) {
  // Also cuts off surplus bytes, so the buffer matches the clamped size whatever was passed in.
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0);
}

// Separate changes merge into one span: rows 2 to 5 and then 10 to 12 become 2 to 12, with the
// untouched rows between sent as well.
void Texture::ApplyRows(int top, int bottom) {
  ++revision_;
  top = std::clamp(top, 0, height_);
  bottom = std::clamp(bottom, top, height_);
  ChangedRows& r = rowsChanged_;
  // With since at 0 a whole upload is already due, and a narrower range must not replace it.
  if (r.since == 0 || top >= bottom) return;
  if (r.top >= r.bottom) {
    r.top = top;
    r.bottom = bottom;
  } else {
    r.top = std::min(r.top, top);
    r.bottom = std::max(r.bottom, bottom);
  }
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    Log::Warning(fmt::format("Texture: cannot read \"{}\" ({})", path, stbi_failure_reason()));
    return nullptr;
  }
  std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
  stbi_image_free(data);
  return std::make_shared<Texture>(w, h, std::move(pixels), path);
}

glm::vec4 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
  // In a picture 4 wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
  return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
  pixels_[i] = ToByte(c.r);
  pixels_[i + 1] = ToByte(c.g);
  pixels_[i + 2] = ToByte(c.b);
  pixels_[i + 3] = ToByte(c.a);
}

void Texture::Fill(const glm::vec4& c) {
  const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, pixels_.begin() + static_cast<std::ptrdiff_t>(i));
}

bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) {
    Log::Warning(fmt::format("Texture: nothing to write to \"{}\"", path));
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4)) {
    Log::Warning(fmt::format("Texture: cannot write \"{}\"", path));
    return false;
  }
  return true;
}

}  // namespace eng::render
