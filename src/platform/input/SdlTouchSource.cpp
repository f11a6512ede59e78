#include "platform/input/SdlTouchSource.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace eng::input {
namespace {
unsigned KeyBit(SDL_Keycode key) {
  if (key == SDLK_SPACE) return static_cast<unsigned>(Key::Space);
  if (key == SDLK_s) return static_cast<unsigned>(Key::S);
  return 0;
}
}  // namespace

SdlTouchSource::SdlTouchSource() {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("SdlTouchSource: SDL events did not start: ") + SDL_GetError());
    return;
  }
  // Touches are read as touches; SDL's mouse made from them would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_AddEventWatch(&SdlTouchSource::Watch, this);
  ok_ = true;
}

SdlTouchSource::~SdlTouchSource() {
  if (!ok_) return;
  SDL_DelEventWatch(&SdlTouchSource::Watch, this);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

int SdlTouchSource::Watch(void* self, SDL_Event* event) {
  static_cast<SdlTouchSource*>(self)->Take(*event);
  return 1;
}

void SdlTouchSource::Take(const SDL_Event& e) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto add = [&](TouchEvent::Kind kind, std::int64_t id, float x, float y, bool pixels) {
    pending_.push_back({kind, id, x, y, pixels});
    if (kind == TouchEvent::Kind::Down) down_.push_back(id);
    if (kind == TouchEvent::Kind::Up || kind == TouchEvent::Kind::Cancel)
      down_.erase(std::remove(down_.begin(), down_.end(), id), down_.end());
  };
  // Mouse pixels as a share of their window, where there is one to measure.
  auto mouse = [&](TouchEvent::Kind kind, Uint32 windowId, int x, int y) {
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0)
      add(kind, kMouseFinger, static_cast<float>(x) / static_cast<float>(w), static_cast<float>(y) / static_cast<float>(h), false);
    else
      add(kind, kMouseFinger, static_cast<float>(x), static_cast<float>(y), true);
  };

  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const TouchEvent::Kind kind = e.type == SDL_FINGERDOWN   ? TouchEvent::Kind::Down
                                    : e.type == SDL_FINGERUP ? TouchEvent::Kind::Up
                                                             : TouchEvent::Kind::Move;
      add(kind, static_cast<std::int64_t>(e.tfinger.fingerId), e.tfinger.x, e.tfinger.y, false);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
      mouseDown_ = true;
      mouse(TouchEvent::Kind::Down, e.button.windowID, e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      mouse(TouchEvent::Kind::Move, e.motion.windowID, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      mouse(TouchEvent::Kind::Up, e.button.windowID, e.button.x, e.button.y);
      break;
    case SDL_KEYDOWN:
      // While text is being entered, Escape cancels the entry (SdlKeyboard)
      // and is not also the back key; nor are typed letters held keys.
      if (SDL_IsTextInputActive()) break;
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) back_ = true;
      held_ |= KeyBit(e.key.keysym.sym);
      break;
    case SDL_KEYUP:
      held_ &= ~KeyBit(e.key.keysym.sym);
      break;
    case SDL_WINDOWEVENT:
      // Releases that happen while the window is away are never seen: let go now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        for (std::int64_t id : std::vector<std::int64_t>(down_)) add(TouchEvent::Kind::Cancel, id, 0, 0, false);
        mouseDown_ = false;
        held_ = 0;
      }
      break;
    default:
      break;
  }
}

void SdlTouchSource::Collect(std::int64_t, const ScreenInfo& screen, SourceFrame& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  for (const Pending& p : pending_) {
    TouchEvent t;
    t.kind = p.kind;
    t.fingerId = p.id;
    // SDL counts from the top left, y down; our screen points from the bottom left, y up.
    t.position = p.pixels ? glm::vec2(p.x, h - p.y) : glm::vec2(p.x * w, (1.0f - p.y) * h);
    out.touches.push_back(t);
  }
  pending_.clear();
  out.backPressed = back_;
  back_ = false;
  out.heldKeys = held_;
}

}  // namespace eng::input
