// Draws the renderer's test screen in a window and saves one frame as PNG.
//   render_test_screen OUT.png [WIDTH HEIGHT]
// Run with SDL_VIDEODRIVER=offscreen to draw without a display.
#include <cstdlib>
#include <iostream>
#include <string>

#include "TestScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: render_test_screen OUT.png [WIDTH HEIGHT]\n";
    return 2;
  }
  eng::render::WindowOptions options;
  options.title = "Render test screen";
  options.fitToDesktop = false;
  options.resizable = false;
  if (argc >= 4) {
    options.designWidth = std::atoi(argv[2]);
    options.designHeight = std::atoi(argv[3]);
  }
  auto window = eng::render::Window::Open(options);
  if (!window) return 1;
  int code = 0;
  {
    eng::Engine engine(1);
    auto& renderer = engine.AddService<eng::render::GlRenderer>(*window);
    if (!renderer.ok()) return 1;
    BuildTestScreen(engine, PENCATCH_SPRITES_DIR);
    // A few frames, so that everything has started and settled.
    renderer.RequestScreenshot(3, argv[1]);
    for (int i = 0; i < 3; ++i) {
      window->PumpEvents();
      engine.Step(1.0f / 60.0f);
      window->Swap();
    }
    if (renderer.HasPendingScreenshots() || eng::Log::Contains("Screenshot: nothing") ||
        eng::Log::Contains("cannot write"))
      code = 1;
    for (const auto& line : eng::Log::Lines())
      if (line.level != eng::LogLevel::Info) std::cerr << line.text << "\n";
  }
  return code;
}
