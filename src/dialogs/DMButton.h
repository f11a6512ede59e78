#pragma once
// One button of the general dialog: a nine-slice face, a caption and a press
// area. Its press reports the button's number (read from its object's name,
// "DialogButton" followed by the number) to the dialog, once.
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Button.h"
#include "platform/render/TextMesh.h"
#include "ui/SlicedSpriteController.h"

class DMButton : public ComponentExtension {
 public:
  // Takes the button number; true when the dialog accepted the press.
  using ButtonCallBack = std::function<bool(int)>;
  static constexpr float DEF_CHAR_SIZE = 335.0f;
  static constexpr float BUTTON_WIDTH = 223.0f;

  // Scene settings.
  eng::Ref<eng::render::TextMesh> mText;
  eng::Ref<SlicedSpriteController> mTexture;
  eng::Ref<eng::render::Button> collider;  // the press area; its width follows the face

  void Awake() override;

  void ClickButton();
  void SetButtonText(const std::string& _text, float _charSize);
  void SetButtonData(const std::string& _text, float _charSize, ButtonCallBack _callBack);
  float GetWidth();
  glm::vec2 GetSize();
  bool IsClicked() const { return mClick; }

  // The face sprite for a caption: the five captions drawn into their own
  // faces, and the plain face for any other text.
  static std::string FaceSpriteFor(const std::string& _text, bool* _showText = nullptr);

 private:
  bool mClick = false;
  ButtonCallBack mCallBack;
  glm::vec2 mDefDimensions{0.0f};
};
