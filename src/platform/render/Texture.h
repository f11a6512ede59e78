#pragma once
// An RGBA picture kept in memory (row 0 at the top) and uploaded to the GPU by
// the renderer when first drawn or after it changed. Sprite atlases, glyph
// pages and textures that game code builds (the transition picture) are all
// Textures; headless runs keep them on the CPU only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/GpuSlot.h"

namespace eng::render {

enum class TextureFilter { Linear, Nearest };

class Texture {
 public:
  Texture(int width, int height, std::string name = {});
  // Takes rows of RGBA pixels already made; fewer than width * height are
  // filled out with transparent black.
  Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name);

  // A PNG file as a texture; nullptr and a warning when it cannot be read.
  static std::shared_ptr<Texture> LoadPng(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }

  std::vector<std::uint8_t>& pixels() { return pixels_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  glm::vec4 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const glm::vec4& rgba);
  void Fill(const glm::vec4& rgba);
  // Marks the pixels as changed so the renderer uploads them again.
  void Apply() {
    ++revision_;
    rowsChanged_.since = 0;
  }
  // Marks only rows [top, bottom) as changed: a renderer that holds the
  // picture as it was uploads just those rows (a glyph added to a page).
  void ApplyRows(int top, int bottom);
  std::uint32_t revision() const { return revision_; }

  // The rows changed since the revision the renderer last uploaded, when only
  // those changed: the renderer with the picture at revision `since` may
  // upload rows [top, bottom) alone. since == 0: upload the whole picture.
  struct ChangedRows {
    std::uint32_t since = 0;
    int top = 0, bottom = 0;
  };
  const ChangedRows& changedRows() const { return rowsChanged_; }
  // Called by the renderer once it holds the current pixels.
  void Uploaded() const { rowsChanged_ = {revision_, 0, 0}; }

  TextureFilter filter = TextureFilter::Linear;
  bool mipmaps = true;  // smoother when drawn smaller than it is
  bool repeat = false;

  GpuSlot& gpu() const { return gpu_; }

 private:
  int width_;
  int height_;
  std::string name_;
  std::vector<std::uint8_t> pixels_;
  std::uint32_t revision_ = 1;
  mutable ChangedRows rowsChanged_;
  mutable GpuSlot gpu_;
};

// Writes RGBA pixels (row 0 at the top) as a PNG; false and a warning on failure.
bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba);

}  // namespace eng::render
