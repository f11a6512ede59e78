/*
 * Drives a nine-slice sprite through a cached handle that the methods reach by way of Sliced. When
 * the object has no such sprite, sizes and borders read as 0 and setting them does nothing.
 */
#include "ui/SlicedSpriteController.h"

#include "platform/engine/GameObject.h"

eng::render::SlicedSprite* SlicedSpriteController::Sliced() {
  // A handle that is empty or points to a destroyed sprite leads to a new lookup, so a replaced
  // component is picked up.
  if (auto* s = mThisSliced.Get(); s && !s->IsDestroyed()) return s;
  auto* s = gameObject().GetComponent<eng::render::SlicedSprite>();
  mThisSliced = s ? s->SelfRef<eng::render::SlicedSprite>() : eng::Ref<eng::render::SlicedSprite>();
  return s;
}

std::string SlicedSpriteController::TextureName() {
  // The base class reads an empty stored name afresh; here it counts as an answer and stays until
  // SetTextureName changes it.
  if (mTextureName) return *mTextureName;
  mTextureName = ShownName();
  return *mTextureName;
}

void SlicedSpriteController::SetTextureName(const std::string& _name) {
  // Stored even when there is no sprite to show it, so TextureName returns the name asked for.
  mTextureName = _name;
  // Selecting the sprite also rebuilds the slices around it.
  if (auto* s = Sliced()) s->SetSprite(_name);
}

glm::vec2 SlicedSpriteController::Dimensions() {
  auto* s = Sliced();
  return s ? s->dimensions() : glm::vec2(0.0f);
}

void SlicedSpriteController::SetDimensions(const glm::vec2& _d) {
  if (auto* s = Sliced()) s->SetDimensions(_d);
}

// The sprite takes both dimensions together, so the other axis is read back and passed on
// unchanged.
void SlicedSpriteController::SetDimensionsX(float _x) { SetDimensions({_x, Dimensions().y}); }
void SlicedSpriteController::SetDimensionsY(float _y) { SetDimensions({Dimensions().x, _y}); }

float SlicedSpriteController::BorderLeft() {
  auto* s = Sliced();
  return s ? s->borderLeft() : 0.0f;
}
float SlicedSpriteController::BorderRight() {
  auto* s = Sliced();
  return s ? s->borderRight() : 0.0f;
}
float SlicedSpriteController::BorderTop() {
  auto* s = Sliced();
  return s ? s->borderTop() : 0.0f;
}
float SlicedSpriteController::BorderBottom() {
  auto* s = Sliced();
  return s ? s->borderBottom() : 0.0f;
}
void SlicedSpriteController::SetBorderLeft(float _v) {
  if (auto* s = Sliced()) s->SetBorderLeft(_v);
}
void SlicedSpriteController::SetBorderRight(float _v) {
  if (auto* s = Sliced()) s->SetBorderRight(_v);
}
void SlicedSpriteController::SetBorderTop(float _v) {
  if (auto* s = Sliced()) s->SetBorderTop(_v);
}
void SlicedSpriteController::SetBorderBottom(float _v) {
  if (auto* s = Sliced()) s->SetBorderBottom(_v);
}
