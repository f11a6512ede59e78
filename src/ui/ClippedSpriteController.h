#pragma once
// The wrapper of a clipped sprite: what SpriteController does, plus the clip
// rectangle (fractions of the sprite from its lower-left corner).
#include "platform/toolkit/ClippedSprite.h"
#include "ui/SpriteController.h"

class ClippedSpriteController : public SpriteController {
 public:
  // The wrapped clipped sprite, looked up on this object once (the field
  // keeps the nine-slice wrapper's name).
  eng::render::ClippedSprite* Clipped();

  std::string TextureName() override;
  void SetTextureName(const std::string& _name) override;

  float RegionX() { return ClipRect().x; }
  float RegionY() { return ClipRect().y; }
  float RegionW() { return ClipRect().width; }
  float RegionH() { return ClipRect().height; }
  void SetRegionX(float _v);
  void SetRegionY(float _v);
  void SetRegionW(float _v);
  void SetRegionH(float _v);

  void Start() override { TakeDefaultName(true, false); }

 protected:
  eng::render::BaseSprite* Wrapped() override { return Clipped(); }

 private:
  eng::Rect ClipRect();
  // Copies the clip rectangle into region, lets the change act on it, writes it back.
  template <class F>
  void ChangeRegion(F&& change);

  eng::Ref<eng::render::ClippedSprite> mThisSliced;
  eng::Rect region{0.0f, 0.0f, 1.0f, 1.0f};
};
