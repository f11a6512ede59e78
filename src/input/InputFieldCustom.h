#pragma once
// A tappable text field drawn as a text mesh: a tap (down and up on the field)
// opens the platform's keyboard (render/input's TextInput: the on-screen
// keyboard, or the desktop's keyboard and input method), and when the player
// confirms, the text is cleaned:
//   1. every text element the game's fonts cannot draw becomes "斷"; when some
//      did, IsCanNotUseCharcterIncude is set and, with
//      isCanNotUseCharacterAutoDelete (on by default), they are dropped instead;
//   2. the text is cut to characterLimit, half-width katakana counting half;
//   3. every forbidden word is removed (line feeds, tabs and spaces too).
// While the keyboard is open the field shows the text as it is typed, the input
// method's composition and a caret at the end: a tap on a filled field edits
// that text. Cancelling puts back the text shown when the keyboard opened.
//
//   InputFieldCustom& f = object.AddComponent<InputFieldCustom>();
//   f.inputText = textMesh.SelfRef<eng::render::TextMesh>();
//   f.characterLimit = 6;
//   f.OnInputDone = eng::Delegate<void(const std::string&)>::Bind<&Screen::NameDone>(this, "NameDone");
//   f.OpenKeyboard();   // or a tap on the field
//   ... f.Text is the confirmed text
//
// Only one field's keyboard is open at a time (isOpenAnyKeyboard).
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"

namespace eng {
class BoxCollider;
namespace render {
class TextMesh;
}
namespace input {
class Keyboard;
}
}  // namespace eng

class InputFieldCustom : public ComponentExtension {
 public:
  static constexpr int KEYBOARD_TYPE_NUMBER_PAD = 4;
  static constexpr const char* NUMBER_PROMPT = "数字を入力してください";
  static constexpr const char* NAME_PROMPT = "名前を入力してください";
  static constexpr const char* CAN_NOT_USE_MARK = "斷";
  static constexpr const char* CARET = "|";

  // Scene settings.
  glm::vec3 touchArea{200.0f, 60.0f, 1.0f};  // tap box size (taken from a box collider already there)
  glm::vec3 touchAreaCenter{0.0f};
  int keyboardType = 0;
  bool isPassword = false;
  bool isAlert = false;
  int characterLimit = 0;  // weighted length; 0: no limit
  bool isCanNotUseCharacterAutoDelete = true;
  eng::Ref<eng::render::TextMesh> inputText;
  // The drawable characters (see CutomCharacterList); empty: the fonts decide.
  // A CutomCharacterList in the scene gives its own set instead.
  std::string customFont;

  // Callbacks.
  eng::Delegate<void()> OnInputStart;
  eng::Delegate<void()> OnInputOpenCancel;
  eng::Delegate<void(const std::string&)> OnInputCancel;
  eng::Delegate<void(const std::string&)> OnInputDone;
  eng::Delegate<void(const std::string&)> OnInputComplete;
  eng::Delegate<void(const std::string&)> OnChangeText;  // gets the text at opening; read Text() for the new one

  static inline bool allDisableFlg = false;      // no field opens
  static inline bool isOpenAnyKeyboard = false;  // some field's keyboard is open

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OpenKeyboard();
  void CloseKeyboard();
  bool CheckCloseKeyboard() const;
  bool CheckInputCancel() const;
  bool CheckInputDone() const;
  std::string GetInputText() const;

  void SetText(const std::string& _text);
  std::string TypingText() const;
  const std::string& Text() const { return decisionText; }
  void SetTextValue(const std::string& value);  // the Text property's setter: cut to the limit, shown

  std::string CheckCharacterLimit(std::string_view _text);
  bool CheckCanNotUseCharacter(std::string_view _text) const;
  std::string DeleteanNotUseCharacter(std::string_view _text) const;
  static bool CheckBlankOnly(std::string_view _text);

  bool IsCanNotUseCharcterIncude() const { return isCanNotUseCharcterIncude; }
  bool DisableFlg() const { return disableFlg; }
  void SetDisableFlg(bool on) { disableFlg = on; }
  bool IsOpen() const { return isOpen; }
  // Weighted length of the last text measured by CheckCharacterLimit.
  float characterNum() const { return characterNum_; }

  // The whole clean-up of a confirmed text, as described above.
  std::string CleanConfirmedText(std::string_view text);

  std::string prevText;
  std::string nowText;
  std::string decisionText;

 private:
  eng::input::Keyboard* keyboard() const;
  bool CanDraw(std::u32string_view element) const;
  std::string MarkUndrawable(std::string_view text) const;

  bool isCanNotUseCharcterIncude = false;
  bool disableFlg = false;
  bool isTouch = false;
  bool isOpen = false;
  float characterNum_ = 0.0f;
  eng::Ref<eng::BoxCollider> touchAreaCollider;
};
