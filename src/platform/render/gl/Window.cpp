/*
 * Opens an SDL window with an OpenGL context, passes SDL's events on and converts between window
 * points and drawable pixels. Open tries each context kind in turn and returns the window with its
 * context current. Sizes are asked from SDL on each call and not cached, so a resize needs no
 * bookkeeping here. A close request is remembered once seen, and PumpEvents reports it from then
 * on.
 */
#include "platform/render/gl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace eng::render {

namespace {

struct ContextKind {
  int profile, major, minor;
  bool gles;
};

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(fmt::format("Window: the video system did not start ({})", SDL_GetError()));
    return nullptr;
  }
  // The GL library stays loaded for the whole run (SDL would unload it with
  // each window): unloading Mesa's driver strands its lasting allocations,
  // which would then read as leaks, and reopening it is slow.
  static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  // Only a warning, because SDL tries to load the library itself when it creates an OpenGL window.
  if (!glLoaded) Log::Warning(fmt::format("Window: the GL library did not load ahead ({})", SDL_GetError()));
  std::unique_ptr<Window> w(new Window());
  const char* driver = SDL_GetCurrentVideoDriver();
  w->driver_ = driver ? driver : "";

  int width = options.designWidth, height = options.designHeight;
  SDL_Rect usable;
  if (options.fitToDesktop && w->driver_ != "offscreen" && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // Leave room for the title bar; never grow past the design size.
    const float k = std::min({1.0f, 0.92f * static_cast<float>(usable.h) / static_cast<float>(height),
                              0.92f * static_cast<float>(usable.w) / static_cast<float>(width)});
    // One factor for both axes keeps the proportions. A 1080 x 1920 design on a usable area of
    // 1920 x 1040 gives k = 0.92 * 1040 / 1920, about 0.498, and so a window of 538 x 957.
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * k)));
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * k)));
  }

#ifdef __EMSCRIPTEN__
  const ContextKind kinds[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
#else
  // In order of preference: the first kind that yields both a window and a context is used.
  const ContextKind kinds[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
#endif
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  for (const ContextKind& kind : kinds) {
    // These attributes are global to SDL and are read when the window and context are created, so
    // each attempt clears the last one's and sets its own first.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags);
    if (!w->window_) continue;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) {
      w->gles_ = kind.gles;
      break;
    }
    // The window was made for the kind that just failed, so the next attempt starts with a new
    // one.
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->window_ || !w->context_) {
    Log::Error(fmt::format("Window: no OpenGL window could be made ({})", SDL_GetError()));
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // The swap interval applies to the current context, so this must follow SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  return w;
}

Window::~Window() {
  // The context goes before the window it was made for. Both are null when Open found no usable
  // kind.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // The video system (and the GL library with it) stays up until the process ends.
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 Window::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

// Falls back to 1 on an axis where the window has no size, which avoids dividing by zero.
glm::vec2 Window::pixelsPerPoint() const {
  const glm::ivec2 d = drawableSize(), p = windowSize();
  return {p.x > 0 ? static_cast<float>(d.x) / static_cast<float>(p.x) : 1.0f,
          p.y > 0 ? static_cast<float>(d.y) / static_cast<float>(p.y) : 1.0f};
}

// With a drawable of 2160 x 3840 at 2 pixels per point, the point (100, 50) becomes (200, 3840 -
// 100) = (200, 3740).
glm::vec2 Window::ToScreenPoint(float x, float y) const {
  const glm::vec2 k = pixelsPerPoint();
  return {x * k.x, static_cast<float>(drawableSize().y) - y * k.y};
}

void Window::SyncScreen(ScreenInfo& screen) const {
  const glm::ivec2 d = drawableSize();
  // An empty drawable leaves the last size in place, so the screen is not set to zero here.
  if (d.x > 0 && d.y > 0) {
    screen.width = d.x;
    screen.height = d.y;
  }
  float ddpi = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // When the display or its density is unknown, dpi keeps its earlier value.
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
    screen.dpi = ddpi * pixelsPerPoint().x;
}

bool Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) closeRequested_ = true;
    // SDL adds a quit event only when the last window closes, so the window's own close event is
    // checked too.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
    // This event also comes when the program itself changes the size. It carries window points, so
    // the drawable size is asked for afresh; onResized runs before the listeners get the event.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && onResized) {
      const glm::ivec2 d = drawableSize();
      onResized(d.x, d.y);
    }
    // A copy: a listener may add or remove listeners.
    const auto listeners = listeners_;
    for (const Listener& l : listeners) l.call(e);
  }
  return !closeRequested_;
}

// Ids count up from 1 and are not reused, so removing an old id cannot hit a newer listener. A
// listener added while an event is being handed out first hears the next one.
int Window::AddEventListener(std::function<void(const SDL_Event&)> listener) {
  listeners_.push_back({nextListener_, std::move(listener)});
  return nextListener_++;
}

// An unknown id does nothing. A listener removed during an event may still be called for that
// event, because PumpEvents walks a copy.
void Window::RemoveEventListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                   listeners_.end());
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

}  // namespace eng::render
