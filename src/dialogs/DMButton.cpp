/*
 * Gives a dialog button its look and reports its press. SetButtonData supplies the caption and the
 * callback, and a press before that does nothing. The button's number is parsed from the object's
 * name at press time, so renaming the object changes what is reported.
 */
#include "dialogs/DMButton.h"

#include <cstdlib>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace {
constexpr const char* kBaseName = "DialogButton";
}

void DMButton::Awake() {
  if (auto* face = mTexture.Get()) mDefDimensions = face->Dimensions();
}

std::string DMButton::FaceSpriteFor(const std::string& _text, bool* _showText) {
  struct Face {
    const char* text;
    const char* sprite;
  };
  static constexpr Face kFaces[] = {{"はい", "common_yes"},
                                    {"いいえ", "common_no"},
                                    {"戻る", "pause_back_button"},
                                    {"今すぐ評価", "common_rating_now"},
                                    {"あとで", "common_later"}};
  for (const Face& f : kFaces)
    if (_text == f.text) {
      // These faces already carry their caption as artwork, so the text mesh must stay empty.
      if (_showText) *_showText = false;
      return f.sprite;
    }
  if (_showText) *_showText = true;
  return "common_underlay";
}

void DMButton::ClickButton() {
  if (mClick || !mCallBack) return;
  const std::string& name = gameObject().name();
  // "DialogButton1" leaves "1"; a name without the prefix is parsed whole.
  const std::string digits = name.rfind(kBaseName, 0) == 0 ? name.substr(std::char_traits<char>::length(kBaseName)) : name;
  char* end = nullptr;
  const long no = std::strtol(digits.c_str(), &end, 10);
  // The number must reach the end of the name: "1x" stops at the x and is refused, as is the bare
  // prefix.
  if (digits.empty() || (end && *end != '\0')) {
    eng::Log::Warning("DMButton: no button number in the name " + name);
    return;
  }
  // A refused press leaves mClick false, so the button can be pressed again; an accepted one
  // blocks later presses.
  mClick = mCallBack(static_cast<int>(no));
}

void DMButton::SetButtonText(const std::string& _text, float _charSize) {
  auto* text = mText.Get();
  auto* face = mTexture.Get();
  if (text) {
    text->SetCharacterSize(_charSize);
    // Cleared first, so an earlier caption cannot remain over a face with drawn text.
    text->SetText("");
  }
  if (face) face->SetDimensionsX(BUTTON_WIDTH);
  if (auto* area = collider.Get()) {
    const glm::vec2 size = face ? face->Dimensions() : glm::vec2(BUTTON_WIDTH, 0.0f);
    area->SetHitArea({0.0f, 0.0f}, {BUTTON_WIDTH, size.y});
  }
  bool showText = true;
  const std::string sprite = FaceSpriteFor(_text, &showText);
  if (face) face->SetTextureName(sprite);
  if (text && showText) text->SetText(_text);
}

void DMButton::SetButtonData(const std::string& _text, float _charSize, ButtonCallBack _callBack) {
  SetButtonText(_text, _charSize);
  mCallBack = std::move(_callBack);
}

float DMButton::GetWidth() { return GetSize().x; }

// Without a face this returns the size measured in Awake, or zero if there was none then either.
glm::vec2 DMButton::GetSize() {
  auto* face = mTexture.Get();
  return face ? face->Dimensions() : mDefDimensions;
}
