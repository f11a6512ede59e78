#pragma once
// A sprite collection: named sprites packed into one atlas picture, with an
// index that tells where each sprite sits, how big it is in world units, its
// pivot and (for nine-slice use) its borders. The index is read at once; the
// atlas picture only when something is first drawn, so headless runs measure
// sprites without loading pictures.
//
// Index file (JSON, written by the build's sprite packer):
//   {"name": "MainUI", "texture": "MainUI.png", "width": 1024, "height": 1024,
//    "pixels": "../sprite_pixels/MainUI.rgba", "pixelsPerUnit": 2,
//    "sprites": [{"name": "btn_play", "x": 2, "y": 2, "w": 300, "h": 120,
//                 "pivot": [0.5, 0.5], "border": [0.3, 0.3, 0.3, 0.3]}, ...]}
// x, y, w, h are atlas pixels from the top-left; pivot is a fraction of the
// sprite from its lower-left corner; border is left, right, top, bottom as
// fractions of the sprite's width and height. "pixels" (optional) is the same
// atlas as a pixel file (platform/render/PixelFile.h), read in its place when
// it is there.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace eng::render {

struct SpriteDefinition {
  std::string name;
  glm::vec2 uvMin{0.0f};  // top-left corner in the atlas (v down)
  glm::vec2 uvMax{1.0f};  // bottom-right corner
  glm::vec2 size{1.0f};   // world units
  glm::vec2 pivot{0.5f};  // fraction from the lower-left corner
  glm::vec4 border{0.0f}; // left, right, top, bottom, fractions of the size
  bool hasBorder = false;
};

class SpriteCollection {
 public:
  explicit SpriteCollection(std::string name);

  // Reads an index; nullptr and a warning when it is missing or malformed.
  static std::shared_ptr<SpriteCollection> LoadIndex(const std::string& jsonPath);

  const std::string& name() const { return name_; }
  int AddSprite(SpriteDefinition definition);
  // -1 when the collection has no sprite of that name.
  int GetSpriteIdByName(const std::string& spriteName) const;
  const SpriteDefinition* GetDefinition(int id) const;
  bool IsValidId(int id) const { return id >= 0 && static_cast<std::size_t>(id) < sprites_.size(); }
  std::size_t count() const { return sprites_.size(); }
  const std::vector<SpriteDefinition>& sprites() const { return sprites_; }

  // The atlas, read from disk on first use (nullptr when it cannot be).
  const std::shared_ptr<Texture>& texture() const;
  // Atlases that come after the start (the browser fetches some once the
  // title is up): while they are arriving, an atlas whose file is not there
  // yet is asked for again at the next draw instead of given up on.
  static void SetTexturesArriving(bool arriving);
  static bool TexturesArriving();
  // True while this atlas is one of those still on its way: its sprites draw
  // nothing until it is in.
  bool textureAwaited() const;
  void SetTexture(std::shared_ptr<Texture> texture, std::string path = {});
  const std::string& texturePath() const { return texturePath_; }

 private:
  std::string name_;
  std::vector<SpriteDefinition> sprites_;
  std::unordered_map<std::string, int> byName_;
  std::string texturePath_;
  std::string pixelsPath_;
  mutable std::shared_ptr<Texture> texture_;
  mutable bool textureTried_ = false;
};

}  // namespace eng::render
