#pragma once
// The wrapper of a nine-slice sprite: what SpriteController does, plus its
// dimensions and borders.
#include "platform/toolkit/SlicedSprite.h"
#include "ui/SpriteController.h"

class SlicedSpriteController : public SpriteController {
 public:
  // The wrapped nine-slice sprite, looked up on this object once.
  eng::render::SlicedSprite* Sliced();

  // The stored name when one is stored (an empty one too).
  std::string TextureName() override;
  void SetTextureName(const std::string& _name) override;

  glm::vec2 Dimensions();
  void SetDimensions(const glm::vec2& _d);
  float DimensionsX() { return Dimensions().x; }
  float DimensionsY() { return Dimensions().y; }
  void SetDimensionsX(float _x);
  void SetDimensionsY(float _y);

  float BorderLeft();
  float BorderRight();
  float BorderTop();
  float BorderBottom();
  void SetBorderLeft(float _v);
  void SetBorderRight(float _v);
  void SetBorderTop(float _v);
  void SetBorderBottom(float _v);

  void Start() override { TakeDefaultName(true, false); }

 protected:
  eng::render::BaseSprite* Wrapped() override { return Sliced(); }

 private:
  eng::Ref<eng::render::SlicedSprite> mThisSliced;
};
