#pragma once
// Alpha fades of the sprite (or nine-slice sprite) on its object: set at once,
// or run up or down at a speed in alpha per second until fully shown or gone.
#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"

class SpriteColorSetter : public ComponentExtension {
 public:
  eng::Ref<eng::render::Sprite> targetSprite;
  eng::Ref<eng::render::SlicedSprite> targetSpriteSliced;
  float alpha = 1.0f;
  float speed = 0.0f;
  bool isFading = false;

  void Awake() override;
  void Update() override;

  // Applies a (clamped to 0..1) at once; the stored alpha stays.
  void SetAlpha(float a);
  // From shown to gone (a negative speed), or from gone to shown.
  void FadeOut(float _speed = -2.0f);
  void FadeIn(float _speed = 2.0f);

 private:
  bool HasTarget() const { return targetSprite.Get() || targetSpriteSliced.Get(); }
  void StartFade(float _speed, float _from);
};
