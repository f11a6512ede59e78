/*
 * Passes name, colour, scale and collection to the sprite that Wrapped returns, so a derived
 * wrapper changes the target by overriding that one method. With no sprite, colour reads as white,
 * scale as 1 and size as 0, and setters leave the screen unchanged. Start captures the default
 * name and OnEnable later uses it to follow the language.
 */
#include "ui/SpriteController.h"

#include <algorithm>
#include <cmath>

#include "core/Define.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

eng::render::Sprite* SpriteController::Sprite() {
  // The cached handle serves until it is empty or its sprite is destroyed; then the object is
  // searched again. A failed search is not remembered, so a sprite added later is found.
  if (auto* s = mThisSprite.Get(); s && !s->IsDestroyed()) return s;
  auto* s = gameObject().GetComponent<eng::render::Sprite>();
  mThisSprite = s ? s->SelfRef<eng::render::Sprite>() : eng::Ref<eng::render::Sprite>();
  return s;
}

std::string SpriteController::ShownName() {
  eng::render::BaseSprite* s = Wrapped();
  return s ? s->CurrentSpriteName() : std::string();
}

std::string SpriteController::TextureName() {
  // An empty name counts as not yet read, so the sprite is asked again on the next call.
  if (!mTextureName || mTextureName->empty()) mTextureName = ShownName();
  return *mTextureName;
}

void SpriteController::SetTextureName(const std::string& _name) {
  mTextureName = _name;
  if (eng::render::BaseSprite* s = Wrapped()) s->SetSprite(_name);
}

glm::vec4 SpriteController::Color() {
  eng::render::BaseSprite* s = Wrapped();
  return s ? s->GetColor() : glm::vec4(1.0f);
}

void SpriteController::SetColor(const glm::vec4& _color) {
  if (eng::render::BaseSprite* s = Wrapped()) s->SetColor(_color);
}

void SpriteController::SetChannel(int _channel, float _value) {
  eng::render::BaseSprite* s = Wrapped();
  if (!s) return;
  glm::vec4 c = s->GetColor();
  // Channels 0 to 3 are red, green, blue and alpha. The whole colour is read and written back so
  // that the other three survive.
  c[_channel] = _value;
  s->SetColor(c);
}

glm::u8vec4 SpriteController::Color32() {
  // Clamped before conversion, because a channel of 1.2 would give 306, which does not fit in 8
  // bits.
  const glm::vec4 c = glm::clamp(Color(), glm::vec4(0.0f), glm::vec4(1.0f));
  return glm::u8vec4(glm::round(c * 255.0f));
}

void SpriteController::SetColor32(const glm::u8vec4& _color) { SetColor(glm::vec4(_color) / 255.0f); }

glm::vec2 SpriteController::Scale() {
  eng::render::BaseSprite* s = Wrapped();
  return s ? glm::vec2(s->scale()) : glm::vec2(1.0f);
}

void SpriteController::SetScale(const glm::vec2& _scale) {
  if (eng::render::BaseSprite* s = Wrapped()) s->SetScale({_scale.x, _scale.y, 0.0f});
}

void SpriteController::SetScale(float _w, float _h) {
  if (eng::render::BaseSprite* s = Wrapped()) s->SetScale({_w, _h, s->scale().z});
}

void SpriteController::SetScaleX(float _v) {
  if (eng::render::BaseSprite* s = Wrapped()) s->SetScale({_v, s->scale().y, s->scale().z});
}

void SpriteController::SetScaleY(float _v) {
  if (eng::render::BaseSprite* s = Wrapped()) s->SetScale({s->scale().x, _v, s->scale().z});
}

glm::vec3 SpriteController::GetSize() {
  eng::render::BaseSprite* s = Wrapped();
  return s ? s->GetLocalBounds().size() : glm::vec3(0.0f);
}

void SpriteController::SetPositionX(float _x) {
  // Reads the world position and writes it back with one axis replaced, so the other two stay.
  glm::vec3 p = transform().position();
  p.x = _x;
  transform().SetPosition(p);
}

void SpriteController::SetPositionY(float _y) {
  glm::vec3 p = transform().position();
  p.y = _y;
  transform().SetPosition(p);
}

void SpriteController::SetPositionZ(float _z) {
  glm::vec3 p = transform().position();
  p.z = _z;
  transform().SetPosition(p);
}

void SpriteController::SetCollectionData(std::shared_ptr<eng::render::SpriteCollection> _collection) {
  if (eng::render::BaseSprite* s = Wrapped()) s->SetCollection(std::move(_collection), 0);
}

std::shared_ptr<eng::render::SpriteCollection> SpriteController::CollectionData() {
  eng::render::BaseSprite* s = Wrapped();
  return s ? s->collection() : nullptr;
}

void SpriteController::TakeDefaultName(bool _always, bool _log) {
  // The default must be captured before the switch below, or the suffix would be added to an
  // English name. With _always the name shown now replaces one captured earlier.
  if (_always || !mDefTextureName) mDefTextureName = ShownName();
  if (Define::IsEnglishLanguage() && ENGLISH_CHANGE_FLG) {
    // A default of "button" becomes "button_English". The name is applied without checking that
    // the collection has such a sprite.
    const std::string english = *mDefTextureName + Define::TEXTURE_ENGLISH_NAME;
    SetTextureName(english);
    if (_log) eng::Log::Info("TextureName = " + english);
  }
}

void SpriteController::Start() { TakeDefaultName(false, true); }

void SpriteController::OnEnable() {
  // Until Start has captured a default there is nothing to switch from, so that first switch is
  // left to Start.
  if (!ENGLISH_CHANGE_FLG || !mDefTextureName) return;
  const std::string english = *mDefTextureName + Define::TEXTURE_ENGLISH_NAME;
  const std::string current = TextureName();
  // Covers a language change made while the object was disabled. With the switch on, any other
  // name set in the meantime is replaced too, by the English form or the default.
  if (Define::IsEnglishLanguage()) {
    if (current != english) SetTextureName(english);
  } else if (current != *mDefTextureName) {
    SetTextureName(*mDefTextureName);
  }
}
