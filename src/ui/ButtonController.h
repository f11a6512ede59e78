#pragma once
// The one way screens drive a toolkit button: its face (a sprite or a
// nine-slice wrapper), an optional caption (a text or a sprite) and the list
// of listeners that every click of the button calls.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Sprite.h"
#include "ui/SlicedSpriteController.h"
#include "ui/SpriteController.h"

// Which face a button wrapper drives.
enum class SPRITE_TYPE { NONE = 0, SPRITE = 1, SLICED = 2 };

class ButtonController : public ComponentExtension, public eng::render::ButtonMessageReceiver {
 public:
  using Listener = eng::Delegate<void()>;

  // Scene settings.
  eng::Ref<SpriteController> sprite;
  eng::Ref<SlicedSpriteController> slicedSprite;
  eng::Ref<eng::render::TextMesh> text;
  eng::Ref<eng::render::Sprite> textSprite;
  float targetScale = 1.1f;
  float scaleTime = 0.05f;
  float pressedWaitTime = 0.3f;
  std::vector<Listener> clickEvent;
  SPRITE_TYPE spriteType = SPRITE_TYPE::NONE;
  glm::vec4 colorTemp{1.0f};

  void Awake() override { ButtonInit(); }

  eng::render::Button* Button();
  SpriteController* Sprite();
  eng::render::TextMesh* Text() { return text.Get(); }
  eng::render::Sprite* TextSprite() { return textSprite.Get(); }

  std::string TextureName();
  void SetTextureName(const std::string& _name);
  void SetTextureNameDown(const std::string& _name);
  void SetTextureNamePressed(const std::string& _name);
  void SetTextureNameUp(const std::string& _name);

  // The object the toolkit button notifies, and the method it calls there.
  void SetTartget(eng::GameObject* _target);
  void SetMessageName(const std::string& _name);

  void AddClickEvent(const Listener& _listener);
  // Removes that listener; with none given, every listener.
  void RemoveClickEvent(const Listener& _listener = Listener());
  // Called by the toolkit button on every click.
  void ButtonClick();
  void OnButtonMessage(const std::string& _message) override;

  float ColorR();
  float ColorG();
  float ColorB();
  float ColorA();
  glm::vec4 Color();
  void SetColorR(float _v);
  void SetColorG(float _v);
  void SetColorB(float _v);
  // The face's alpha, and the caption's with it (keeping their colours).
  void SetColorA(float _v);
  void SetColor(const glm::vec4& _color);

 private:
  void ButtonInit();
  void SpriteInit();
  // The face wrapper in use, or nullptr for NONE.
  SpriteController* Face();

  eng::Ref<eng::render::Button> button;
};
