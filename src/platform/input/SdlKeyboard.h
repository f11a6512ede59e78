#pragma once
// Text entry through SDL: SDL_StartTextInput while open, so the desktop's
// keyboard and its input method (Japanese included) type into the text.
// Committed text (SDL_TEXTINPUT) is added, the composition in progress
// (SDL_TEXTEDITING) is kept apart, Backspace deletes a character, Return
// confirms, Escape cancels, losing the window's focus closes the entry.
// Events are gathered as SDL queues them and applied at the start of a frame.
#include <mutex>
#include <string>
#include <vector>

#include "platform/input/Keyboard.h"

union SDL_Event;

namespace eng::input {

class SdlKeyboard final : public Keyboard {
 public:
  SdlKeyboard();
  ~SdlKeyboard() override;
  SdlKeyboard(const SdlKeyboard&) = delete;
  SdlKeyboard& operator=(const SdlKeyboard&) = delete;

  void Open(const KeyboardRequest& request) override;
  void Close() override;
  void BeginFrame() override;

  bool active() const override { return active_; }
  KeyboardStatus status() const override { return status_; }
  const std::string& text() const override { return text_; }
  const std::string& composition() const override { return composition_; }

 private:
  enum class Kind { Text, Composition, Backspace, Done, Cancel, FocusLost };
  struct Pending {
    Kind kind;
    std::string text;
  };
  static int Watch(void* self, SDL_Event* event);
  void End(KeyboardStatus status);

  std::mutex mutex_;  // SDL may call the watch from the thread that queues the event
  std::vector<Pending> pending_;
  bool listening_ = false;
  bool active_ = false;
  KeyboardStatus status_ = KeyboardStatus::LostFocus;
  std::string text_;
  std::string composition_;
};

}  // namespace eng::input
