#pragma once
// A keyboard for tests: the test types, deletes, confirms or cancels, and can
// read back every request the game opened the keyboard with. Changes apply at
// once.
#include <string>
#include <vector>

#include "platform/input/Keyboard.h"

namespace eng::input {

class ScriptedKeyboard final : public Keyboard {
 public:
  void Open(const KeyboardRequest& request) override;
  void Close() override;

  bool active() const override { return active_; }
  KeyboardStatus status() const override { return status_; }
  const std::string& text() const override { return text_; }
  const std::string& composition() const override { return composition_; }

  // The player's doing; ignored while the keyboard is closed.
  void Type(const std::string& utf8);
  void Compose(const std::string& utf8);  // input-method text not yet committed
  void Backspace();
  void SetText(const std::string& utf8);   // the whole text replaced (as a phone keyboard may)
  void Confirm();                          // Done
  void Cancel();                           // Canceled
  void LoseFocus();                        // LostFocus

  std::vector<KeyboardRequest> requests;  // every Open, in order
  int closeCalls = 0;

 private:
  void End(KeyboardStatus status);
  bool active_ = false;
  KeyboardStatus status_ = KeyboardStatus::LostFocus;
  std::string text_;
  std::string composition_;
};

}  // namespace eng::input
