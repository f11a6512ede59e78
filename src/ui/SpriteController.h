#pragma once
// The one way screens drive a toolkit sprite: its sprite name, colour, scale,
// size, position and collection, and the switch to its English form (the
// sprite named like the default one followed by "_English").
//
// SpriteController wraps the plain sprite on its object; the nine-slice and
// clipped wrappers derive from it and wrap their own kinds.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/BaseSprite.h"
#include "platform/toolkit/Sprite.h"

class SpriteController : public ComponentExtension {
 public:
  // Scene setting: switch to the English sprite.
  bool ENGLISH_CHANGE_FLG = false;

  // The wrapped plain sprite, looked up on this object on first use.
  eng::render::Sprite* Sprite();

  // The current sprite name as last set or read.
  virtual std::string TextureName();
  virtual void SetTextureName(const std::string& _name);

  float ColorR() { return Color().r; }
  float ColorG() { return Color().g; }
  float ColorB() { return Color().b; }
  float ColorA() { return Color().a; }
  void SetColorR(float _v) { SetChannel(0, _v); }
  void SetColorG(float _v) { SetChannel(1, _v); }
  void SetColorB(float _v) { SetChannel(2, _v); }
  void SetColorA(float _v) { SetChannel(3, _v); }
  glm::vec4 Color();
  void SetColor(const glm::vec4& _color);
  glm::vec4 SpriteColor() { return Color(); }
  void SetSpriteColor(const glm::vec4& _color) { SetColor(_color); }
  // The colour in 8-bit channels.
  glm::u8vec4 Color32();
  void SetColor32(const glm::u8vec4& _color);

  // x and y of the sprite's own scale; setting them makes z 0.
  glm::vec2 Scale();
  void SetScale(const glm::vec2& _scale);
  float ScaleX() { return Scale().x; }
  float ScaleY() { return Scale().y; }
  void SetScaleX(float _v);
  void SetScaleY(float _v);
  // (s, s) or (w, h), keeping z.
  void SetScale(float _s) { SetScale(_s, _s); }
  void SetScale(float _w, float _h);

  // The size of the sprite's bounds.
  glm::vec3 GetSize();
  glm::vec3 Size() { return GetSize(); }

  // One axis of the sprite's world position.
  void SetPositionX(float _x);
  void SetPositionY(float _y);
  void SetPositionZ(float _z);

  // Switches the sprite to that collection, at sprite index 0.
  void SetCollectionData(std::shared_ptr<eng::render::SpriteCollection> _collection);
  std::shared_ptr<eng::render::SpriteCollection> CollectionData();

  const std::optional<std::string>& DefTextureName() const { return mDefTextureName; }

  void Start() override;
  void OnEnable() override;

 protected:
  // The toolkit object this wrapper drives.
  virtual eng::render::BaseSprite* Wrapped() { return Sprite(); }
  // The sprite name the wrapped object shows now, or empty.
  std::string ShownName();
  // Captures the default name (when none is held) and picks the English form.
  void TakeDefaultName(bool _always, bool _log);

  std::optional<std::string> mDefTextureName;
  std::optional<std::string> mTextureName;

 private:
  void SetChannel(int _channel, float _value);
  eng::Ref<eng::render::Sprite> mThisSprite;
};
