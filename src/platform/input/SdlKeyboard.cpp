#include "platform/input/SdlKeyboard.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace eng::input {

SdlKeyboard::SdlKeyboard() {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("SdlKeyboard: SDL events did not start: ") + SDL_GetError());
    return;
  }
  SDL_AddEventWatch(&SdlKeyboard::Watch, this);
  listening_ = true;
  // SDL starts text input by itself on desktops; entry is ours to open.
  SDL_StopTextInput();
}

SdlKeyboard::~SdlKeyboard() {
  if (!listening_) return;
  SDL_DelEventWatch(&SdlKeyboard::Watch, this);
  if (active_) SDL_StopTextInput();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

int SdlKeyboard::Watch(void* self, SDL_Event* event) {
  auto* kb = static_cast<SdlKeyboard*>(self);
  Pending p{Kind::Text, {}};
  switch (event->type) {
    case SDL_TEXTINPUT: p = {Kind::Text, event->text.text}; break;
    case SDL_TEXTEDITING: p = {Kind::Composition, event->edit.text}; break;
    case SDL_KEYDOWN:
      switch (event->key.keysym.sym) {
        case SDLK_BACKSPACE: p.kind = Kind::Backspace; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: p.kind = Kind::Done; break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: p.kind = Kind::Cancel; break;
        default: return 0;
      }
      break;
    case SDL_WINDOWEVENT:
      if (event->window.event != SDL_WINDOWEVENT_FOCUS_LOST) return 0;
      p.kind = Kind::FocusLost;
      break;
    default: return 0;
  }
  std::lock_guard<std::mutex> lock(kb->mutex_);
  kb->pending_.push_back(std::move(p));
  return 0;
}

void SdlKeyboard::Open(const KeyboardRequest& request) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.clear();  // keys pressed before the entry opened are not its own
  }
  text_ = request.text;
  composition_.clear();
  active_ = true;
  status_ = KeyboardStatus::Visible;
  SDL_StartTextInput();
}

void SdlKeyboard::Close() {
  if (active_) End(KeyboardStatus::LostFocus);
}

void SdlKeyboard::End(KeyboardStatus status) {
  active_ = false;
  status_ = status;
  composition_.clear();
  SDL_StopTextInput();
}

void SdlKeyboard::BeginFrame() {
  // SDL switches text input on by itself when the window opens; it belongs
  // to an open entry only (and Escape is the back key otherwise).
  if (!active_ && SDL_IsTextInputActive()) SDL_StopTextInput();
  std::vector<Pending> events;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    events.swap(pending_);
  }
  for (Pending& e : events) {
    if (!active_) break;  // whatever came after the entry ended is not its own
    switch (e.kind) {
      case Kind::Text:
        composition_.clear();
        text_ += e.text;
        break;
      case Kind::Composition: composition_ = std::move(e.text); break;
      case Kind::Backspace:
        // While composing, the input method takes Backspace itself.
        if (composition_.empty()) RemoveLastCharacter(text_);
        break;
      case Kind::Done:
        if (composition_.empty()) End(KeyboardStatus::Done);  // Return while composing commits the composition
        break;
      case Kind::Cancel:
        if (composition_.empty()) End(KeyboardStatus::Canceled);
        break;
      case Kind::FocusLost: End(KeyboardStatus::LostFocus); break;
    }
  }
}

}  // namespace eng::input
