#pragma once
// What every toolkit sprite shares: a sprite chosen by name or index within a
// sprite collection, a colour with alpha, its own scale (apart from the
// object's transform; a negative axis flips the sprite) and a draw order.
// Sprite sizes are in world units: design pixels under the 2-D camera.
#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/ColorTarget.h"
#include "platform/render/Renderer.h"
#include "platform/toolkit/SpriteCollection.h"

namespace eng::render {

class BaseSprite : public Renderer, public ColorTarget {
 public:
  const std::shared_ptr<SpriteCollection>& collection() const { return collection_; }
  // Switches collection and selects a sprite in it (index 0 by default).
  void SetCollection(std::shared_ptr<SpriteCollection> collection, int spriteId = 0);
  int spriteId() const { return spriteId_; }
  // False, with a warning, when the collection has no such sprite: the sprite stays.
  bool SetSprite(int spriteId);
  bool SetSprite(const std::string& spriteName);
  bool SetSprite(std::shared_ptr<SpriteCollection> collection, const std::string& spriteName);
  // The selected sprite's definition, or nullptr without one.
  const SpriteDefinition* CurrentSprite() const;
  // The selected sprite's name, or empty.
  std::string CurrentSpriteName() const;

  glm::vec4 GetColor() const override { return color_; }
  void SetColor(const glm::vec4& rgba) override { color_ = rgba; }

  const glm::vec3& scale() const { return scale_; }
  void SetScale(const glm::vec3& s) { scale_ = s; }
  bool FlipX() const { return scale_.x < 0.0f; }
  void SetFlipX(bool flip) { scale_.x = flip ? -std::abs(scale_.x) : std::abs(scale_.x); }
  bool FlipY() const { return scale_.y < 0.0f; }
  void SetFlipY(bool flip) { scale_.y = flip ? -std::abs(scale_.y) : std::abs(scale_.y); }

  BlendMode blend = BlendMode::Alpha;

  void Collect(DrawList& list) override;

 protected:
  virtual void OnSpriteChanged() {}
  // The quads this sprite draws, in local space before the transform: each
  // a rectangle and the atlas area (uv of its top-left and bottom-right) it shows.
  struct Piece {
    glm::vec2 lo, hi;
    glm::vec2 uvTopLeft, uvBottomRight;
  };
  virtual int BuildPieces(Piece* out, int capacity) const = 0;
  // A rectangle from two corners that may be in any order.
  static Bounds RectBounds(glm::vec2 a, glm::vec2 b);

 private:
  std::shared_ptr<SpriteCollection> collection_;
  int spriteId_ = -1;
  glm::vec4 color_{1.0f};
  glm::vec3 scale_{1.0f};
};

}  // namespace eng::render
