#pragma once
// The platform's text entry: the on-screen keyboard on a phone, the desktop's
// keyboard with its input method (SDL text input) on a computer, a script in
// tests. One entry is open at a time; the game opens it with the text to edit
// and reads the text as it is typed and how the entry ended.
#include <string>

namespace eng::input {

struct KeyboardRequest {
  std::string text;         // the text to start from
  int keyboardType = 0;     // the platform's keyboard kind; 4 is the number pad
  bool autocorrection = false;
  bool multiline = false;
  bool secure = false;      // password entry: the text is not shown
  bool alert = false;       // alert style
  std::string placeholder;  // prompt shown while the text is empty
};

enum class KeyboardStatus {
  Visible,    // open, being typed into
  Done,       // the player confirmed (Return)
  Canceled,   // the player cancelled (Escape)
  LostFocus,  // closed some other way (the window lost focus, the game closed it)
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Opens entry on the request's text; an entry already open is replaced.
  virtual void Open(const KeyboardRequest& request) = 0;
  // Closes an open entry as LostFocus, keeping its text.
  virtual void Close() = 0;
  // What happened since the last frame, applied at the start of this one.
  virtual void BeginFrame() {}

  virtual bool active() const = 0;
  virtual KeyboardStatus status() const = 0;
  // The text so far (UTF-8), without any input-method composition in progress.
  virtual const std::string& text() const = 0;
  // The input method's composition not yet committed (shown, not part of text()).
  virtual const std::string& composition() const = 0;
};

// Removes the last whole UTF-8 character (what Backspace does).
void RemoveLastCharacter(std::string& text);

}  // namespace eng::input
