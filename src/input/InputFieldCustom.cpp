/*
 * Runs a text field from tap to confirmed text. Update has two states: closed, it waits for a
 * press and release on the field; open, it copies the keyboard's text into decisionText each frame
 * until the keyboard is no longer active, then CloseKeyboard settles the result. The static
 * isOpenAnyKeyboard is shared by the fields, so whichever path ends an open field must clear it.
 */
#include "input/InputFieldCustom.h"

#include "input/CutomCharacterList.h"
#include "input/ForbiddenWords.h"
#include "input/StringExtension.h"
#include "input/TouchManager.h"
#include "input/Utf8Text.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/TextInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/TextMesh.h"

// A collider already on the object overrides the scene's touch box; the scene values only shape a
// collider added here.
void InputFieldCustom::Awake() {
  if (eng::BoxCollider* box = gameObject().GetComponent<eng::BoxCollider>()) {
    touchArea = box->size();
    touchAreaCenter = box->center();
    touchAreaCollider = box->SelfRef<eng::BoxCollider>();
  } else {
    eng::BoxCollider& added = gameObject().AddComponent<eng::BoxCollider>(touchArea, touchAreaCenter);
    touchAreaCollider = added.SelfRef<eng::BoxCollider>();
  }
}

void InputFieldCustom::OnDestroy() {
  // A field destroyed with its keyboard open must not keep every other field shut.
  if (isOpen) {
    if (eng::input::Keyboard* kb = keyboard()) kb->Close();
    isOpen = false;
    isOpenAnyKeyboard = false;
  }
}

eng::input::Keyboard* InputFieldCustom::keyboard() const { return eng::input::TextInput::KeyboardOf(engine()); }

void InputFieldCustom::Update() {
  if (isOpen) {
    const std::string typed = GetInputText();
    // The text is fetched before the close check, so characters that arrive in the keyboard's last
    // frame still reach CloseKeyboard.
    if (typed != decisionText) {
      decisionText = typed;
      // As the field always did: the callback gets the text the keyboard
      // opened with; the new text is decisionText (or GetInputText()).
      if (OnChangeText) OnChangeText(nowText);
    }
    if (CheckCloseKeyboard()) {
      CloseKeyboard();
    } else {
      SetText(TypingText());
    }
    return;
  }
  TouchManager* touch = TouchManager::Instance();
  if (!touch) return;
  // The press is remembered because the release usually comes in a later frame. A release off the
  // field clears it without opening, and a press and release seen in one frame still count as a
  // tap.
  if (touch->CheckTouchDown(0) && touch->CheckHitObject(&gameObject(), -1)) isTouch = true;
  if (isTouch && touch->CheckTouchUp(0)) {
    if (touch->CheckHitObject(&gameObject(), 0)) OpenKeyboard();
    isTouch = false;
  }
}

void InputFieldCustom::OpenKeyboard() {
  // A field refused because a keyboard is already open gets no callback, unlike a disabled field
  // or a missing keyboard, which report OnInputOpenCancel.
  if (isOpenAnyKeyboard) return;
  if (disableFlg || allDisableFlg) {
    if (OnInputOpenCancel) OnInputOpenCancel();
    return;
  }
  eng::input::Keyboard* kb = keyboard();
  if (!kb) {
    eng::Log::Warning("InputFieldCustom: no keyboard in this engine, the field stays closed");
    if (OnInputOpenCancel) OnInputOpenCancel();
    return;
  }
  isCanNotUseCharcterIncude = false;
  const eng::render::TextMesh* shown = inputText.Get();
  // The mesh is the source when there is one, so text put there by other code becomes the field's
  // value. prevText keeps it for a cancel.
  nowText = decisionText = prevText = shown ? shown->text() : decisionText;
  eng::input::KeyboardRequest request;
  request.text = nowText;
  request.keyboardType = keyboardType;
  request.autocorrection = false;
  request.multiline = false;
  request.secure = isPassword;
  request.alert = isAlert;
  request.placeholder = keyboardType == KEYBOARD_TYPE_NUMBER_PAD ? NUMBER_PROMPT : NAME_PROMPT;
  kb->Open(request);
  isOpen = true;
  isOpenAnyKeyboard = true;
  SetText(TypingText());
  if (OnInputStart) OnInputStart();
}

// Cancel and done both need an inactive keyboard. Called while the keyboard is still active, this
// keeps the typed text without cleaning it, runs only OnInputComplete and then closes the
// keyboard. The open flags fall last, so a callback that calls OpenKeyboard has no effect.
void InputFieldCustom::CloseKeyboard() {
  if (CheckInputCancel()) {
    decisionText = prevText;
    if (OnInputCancel) OnInputCancel(prevText);
  } else if (CheckInputDone()) {
    decisionText = CleanConfirmedText(decisionText);
    if (OnInputDone) OnInputDone(decisionText);
  }
  // Closed any other way: the last text typed stays.
  SetText(decisionText);
  if (OnInputComplete) OnInputComplete(decisionText);
  if (eng::input::Keyboard* kb = keyboard(); kb && kb->active()) kb->Close();
  isOpen = false;
  isOpenAnyKeyboard = false;
}

std::string InputFieldCustom::CleanConfirmedText(std::string_view text) {
  std::string marked = MarkUndrawable(text);
  // Judged on the typed text: the mark itself may well be drawable.
  if (CheckCanNotUseCharacter(text)) {
    isCanNotUseCharcterIncude = true;
    if (isCanNotUseCharacterAutoDelete) marked = DeleteanNotUseCharacter(text);
  }
  // The limit applies before the words go, so the result can be shorter than the limit: with limit
  // 3, "ばかたろう" is cut to "ばかた" and ends as "た", while characterNum stays 3.
  const std::string limited = CheckCharacterLimit(marked);
  return forbidden_words::RemoveAll(limited, forbidden_words::NameFieldList());
}

bool InputFieldCustom::CheckCloseKeyboard() const {
  const eng::input::Keyboard* kb = keyboard();
  // A keyboard that has disappeared counts as closed, so the field can't stay open without one.
  return !kb || !kb->active();
}
bool InputFieldCustom::CheckInputCancel() const {
  const eng::input::Keyboard* kb = keyboard();
  return kb && !kb->active() && kb->status() == eng::input::KeyboardStatus::Canceled;
}
bool InputFieldCustom::CheckInputDone() const {
  const eng::input::Keyboard* kb = keyboard();
  return kb && !kb->active() && kb->status() == eng::input::KeyboardStatus::Done;
}
std::string InputFieldCustom::GetInputText() const {
  const eng::input::Keyboard* kb = keyboard();
  return kb ? kb->text() : decisionText;
}

// What the field shows while the keyboard is open: the text so far, the input
// method's composition after it, and the caret at the end, where typing goes.
std::string InputFieldCustom::TypingText() const {
  const eng::input::Keyboard* kb = keyboard();
  std::string shown = decisionText;
  // One star per decoded character, since the byte length would show three for each kana.
  if (isPassword) shown.assign(utf8text::Decode(decisionText).size(), '*');
  if (kb) shown += kb->composition();
  return shown + CARET;
}

void InputFieldCustom::SetText(const std::string& _text) {
  if (eng::render::TextMesh* t = inputText.Get()) t->SetText(_text);
}

// Only the limit is applied: no marking, no word removal, no callbacks. While the keyboard is
// open, the next Update replaces this value with the keyboard's text.
void InputFieldCustom::SetTextValue(const std::string& value) {
  decisionText = CheckCharacterLimit(value);
  SetText(decisionText);
}

bool InputFieldCustom::CanDraw(std::u32string_view element) const {
  // A list in the scene wins even when its own set is empty; the fonts then decide and this
  // field's customFont is ignored.
  if (const CutomCharacterList* list = engine().FindObjectOfType<CutomCharacterList>())
    return list->CheckCanUseElement(element);
  return CutomCharacterList::CanDrawElement(customFont, element);
}

std::string InputFieldCustom::MarkUndrawable(std::string_view text) const {
  std::string out;
  for (const std::u32string& e : utf8text::Elements(utf8text::Decode(text)))
    out += CanDraw(e) ? utf8text::Encode(e) : std::string(CAN_NOT_USE_MARK);
  return out;
}

std::string InputFieldCustom::CheckCharacterLimit(std::string_view _text) {
  std::u32string chars = utf8text::Decode(_text);
  // Weights are whole halves, so the sum stays exact. A half-width character that can't be drawn
  // weighs a full 2.
  auto weight = [&](char32_t c) {
    const bool half = StringExtension::IsCharHalfKatakana(c) && !StringExtension::IsChar2Byte(c) &&
                      CanDraw(std::u32string_view(&c, 1));
    return half ? 1 : 2;  // in halves
  };
  int halves = 0;
  for (char32_t c : chars) halves += weight(c);
  if (characterLimit > 0) {
    // Characters go from the end until the sum fits: limit 2 allows 4 halves, so weights 1, 1, 2,
    // 2 (6) lose the last one and stop at 4. This counts single characters, not text elements, so
    // a joining mark has its own weight.
    while (halves > characterLimit * 2 && !chars.empty()) {
      halves -= weight(chars.back());
      chars.pop_back();
    }
  }
  characterNum_ = static_cast<float>(halves) / 2.0f;
  return utf8text::Encode(chars);
}

bool InputFieldCustom::CheckCanNotUseCharacter(std::string_view _text) const {
  for (const std::u32string& e : utf8text::Elements(utf8text::Decode(_text)))
    if (!CanDraw(e)) return true;
  return false;
}

std::string InputFieldCustom::DeleteanNotUseCharacter(std::string_view _text) const {
  std::string out;
  for (const std::u32string& e : utf8text::Elements(utf8text::Decode(_text)))
    if (CanDraw(e)) out += utf8text::Encode(e);
  return out;
}

// An empty text counts as blank. Only the ordinary and the full-width space (0x3000) are blanks
// here; a tab or line feed makes the result false.
bool InputFieldCustom::CheckBlankOnly(std::string_view _text) {
  for (char32_t c : utf8text::Decode(_text))
    if (c != U' ' && c != 0x3000) return false;
  return true;
}
