/*
 * Keeps one text entry in plain members that a test changes by direct calls. Open starts it from
 * the request, and each way of ending goes through End, which leaves the text readable afterwards.
 */
#include "platform/input/ScriptedKeyboard.h"

namespace eng::input {

void ScriptedKeyboard::Open(const KeyboardRequest& request) {
  requests.push_back(request);
  text_ = request.text;
  composition_.clear();
  active_ = true;
  status_ = KeyboardStatus::Visible;
}

void ScriptedKeyboard::Close() {
  // Counted even when no entry is open, so a test sees every call made.
  ++closeCalls;
  if (active_) End(KeyboardStatus::LostFocus);
}

void ScriptedKeyboard::Type(const std::string& utf8) {
  if (!active_) return;
  // Committed text takes the place of the composition in progress.
  composition_.clear();
  text_ += utf8;
}
void ScriptedKeyboard::Compose(const std::string& utf8) {
  if (active_) composition_ = utf8;
}
void ScriptedKeyboard::Backspace() {
  if (active_) RemoveLastCharacter(text_);
}
void ScriptedKeyboard::SetText(const std::string& utf8) {
  if (active_) text_ = utf8;
}
void ScriptedKeyboard::Confirm() {
  if (active_) End(KeyboardStatus::Done);
}
void ScriptedKeyboard::Cancel() {
  if (active_) End(KeyboardStatus::Canceled);
}
void ScriptedKeyboard::LoseFocus() {
  if (active_) End(KeyboardStatus::LostFocus);
}

void ScriptedKeyboard::End(KeyboardStatus status) {
  active_ = false;
  status_ = status;
  composition_.clear();
}

}  // namespace eng::input
