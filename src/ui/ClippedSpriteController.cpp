/*
 * Drives the clipped sprite on its own object: its picture by name and its clip rectangle one
 * value at a time. Without a sprite the region getters give 0 and the setters do nothing.
 */
#include "ui/ClippedSpriteController.h"

#include "platform/engine/GameObject.h"

eng::render::ClippedSprite* ClippedSpriteController::Clipped() {
  // A destroyed sprite may still be referenced, so it is tested for and looked up afresh.
  if (auto* s = mThisSliced.Get(); s && !s->IsDestroyed()) return s;
  auto* s = gameObject().GetComponent<eng::render::ClippedSprite>();
  mThisSliced = s ? s->SelfRef<eng::render::ClippedSprite>() : eng::Ref<eng::render::ClippedSprite>();
  return s;
}

std::string ClippedSpriteController::TextureName() {
  // While a name is held the sprite is not asked, so a change made directly on it does not show
  // here.
  if (mTextureName) return *mTextureName;
  mTextureName = ShownName();
  return *mTextureName;
}

void ClippedSpriteController::SetTextureName(const std::string& _name) {
  mTextureName = _name;
  if (auto* s = Clipped()) s->SetSprite(_name);
}

eng::Rect ClippedSpriteController::ClipRect() {
  auto* s = Clipped();
  return s ? s->clipRect() : eng::Rect{0.0f, 0.0f, 0.0f, 0.0f};
}

template <class F>
void ClippedSpriteController::ChangeRegion(F&& change) {
  auto* s = Clipped();
  if (!s) return;
  // Read afresh each time, so the three values not being set stay as the sprite has them.
  region = s->clipRect();
  change(region);
  s->SetClipRect(region);
}

void ClippedSpriteController::SetRegionX(float _v) {
  ChangeRegion([_v](eng::Rect& r) { r.x = _v; });
}
void ClippedSpriteController::SetRegionY(float _v) {
  ChangeRegion([_v](eng::Rect& r) { r.y = _v; });
}
void ClippedSpriteController::SetRegionW(float _v) {
  ChangeRegion([_v](eng::Rect& r) { r.width = _v; });
}
void ClippedSpriteController::SetRegionH(float _v) {
  ChangeRegion([_v](eng::Rect& r) { r.height = _v; });
}
