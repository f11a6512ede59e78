#pragma once
// The game's window on SDL2 with an OpenGL context: portrait at the design
// size, scaled down to fit the desktop when it would not, resizable, with
// full pixel density on high-density screens. The context is GL 3.3 core on
// desktops (GLES 3.0 when that is what the driver gives, and in browsers);
// under SDL's offscreen driver it runs on Mesa's software GL with no display.
//
// The window pumps SDL's event queue once a frame: it handles its own events
// (resize, close) and hands every event to its listeners, so the touch input
// can read the same queue (or use SDL_AddEventWatch).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/DesignSize.h"

struct SDL_Window;
union SDL_Event;

namespace eng::render {

struct WindowOptions {
  std::string title = "Pen Catch";
  int designWidth = kDesignWidth;
  int designHeight = kDesignHeight;
  bool fitToDesktop = true;  // never under the offscreen driver, which has no desktop
  bool resizable = true;
  bool highDpi = true;
  bool hidden = false;
  bool vsync = false;
};

class Window {
 public:
  // nullptr, with an error line, when SDL or the GL context cannot start.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* sdl() const { return window_; }
  bool isGles() const { return gles_; }
  const std::string& videoDriver() const { return driver_; }
  // Size in screen pixels (what the game draws) and in window points.
  glm::ivec2 drawableSize() const;
  glm::ivec2 windowSize() const;
  // Drawable pixels per window point (2 on a typical high-density screen).
  glm::vec2 pixelsPerPoint() const;
  // A mouse or touch position in window points (origin top-left) as a screen
  // point in pixels with the origin at the bottom left, as the game uses.
  glm::vec2 ToScreenPoint(float x, float y) const;
  // Sets the engine's screen to the drawable size.
  void SyncScreen(ScreenInfo& screen) const;

  // Reads every waiting event; false once the player has closed the window.
  bool PumpEvents();
  bool closeRequested() const { return closeRequested_; }
  int AddEventListener(std::function<void(const SDL_Event&)> listener);
  void RemoveEventListener(int id);
  // Called with the new drawable size after the window changed size.
  std::function<void(int width, int height)> onResized;

  void Swap();
  void SetTitle(const std::string& title);

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  bool closeRequested_ = false;
  std::string driver_;
  struct Listener {
    int id;
    std::function<void(const SDL_Event&)> call;
  };
  std::vector<Listener> listeners_;
  int nextListener_ = 1;
};

}  // namespace eng::render
