#include "app/RenderSetup.h"

#include "app/AssetsFolder.h"
#include "app/Host.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"
#include "platform/toolkit/ButtonInput.h"
#include "platform/toolkit/SpriteCollection.h"
#include "platform/toolkit/SpriteCollections.h"

namespace {

std::unique_ptr<eng::render::Window> gWindow;
bool gShown = false;  // a window the player sees (not the hidden one of headless pictures)
Uint64 gLastPresent = 0;

// Without its pictures the game has no buttons to press: a player would look
// at an empty screen and the bot would wait for ever, so the run stops here.
bool LoadSprites(const AppOptions& options) {
  const std::filesystem::path sprites = AssetsFolder(options, "sprites");
  // The indexes are all here; some atlases may still be on their way.
  eng::render::SpriteCollection::SetTexturesArriving(AtlasesStillArriving());
  if (eng::render::SpriteCollections::LoadFolder(sprites.string()) > 0) return true;
  eng::Log::Error("Render: no sprite collections at " + sprites.string() +
                  ": the game's assets are missing (give their folder with --assets)");
  return false;
}

}  // namespace

bool InstallRenderer(eng::Engine& engine, const AppOptions& options) {
  if (!LoadSprites(options)) return false;
  engine.AddService<eng::render::ButtonInput>();
  gWindow.reset();
  gShown = false;

  if (options.headless) {
    engine.AddService<eng::render::NullRenderer>(engine.screen().width, engine.screen().height);
    if (options.screenshots.empty()) return true;
    // Pictures without a display: a hidden window on Mesa's software GL,
    // drawing only the frames that are asked for.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    eng::render::WindowOptions w;
    w.designWidth = engine.screen().width;
    w.designHeight = engine.screen().height;
    w.fitToDesktop = false;
    w.resizable = false;
    w.hidden = true;
    gWindow = eng::render::Window::Open(w);
    if (!gWindow) {
      eng::Log::Error("Render: screenshots were asked for, but no GL could be made to draw them");
      return false;
    }
    auto& gl = engine.AddService<eng::render::GlRenderer>(*gWindow);
    if (!gl.ok()) return false;
    // A replay draws every frame as its recorded window did, so that its
    // pictures match the window's pixel for pixel.
    gl.drawEveryFrame = !options.scriptPath.empty();
    for (const auto& [frame, path] : options.screenshots) gl.RequestScreenshot(frame, path);
    return true;
  }

  gWindow = eng::render::Window::Open(eng::render::WindowOptions{});
  if (!gWindow) return false;
  gWindow->SyncScreen(engine.screen());
  auto& gl = engine.AddService<eng::render::GlRenderer>(*gWindow);
  if (!gl.ok()) return false;
  for (const auto& [frame, path] : options.screenshots) gl.RequestScreenshot(frame, path);
  gShown = true;
  gLastPresent = SDL_GetPerformanceCounter();
  return true;
}

void FinishRender(eng::Engine& engine) {
  const std::int64_t last = engine.clock().frameCount();
  if (auto* gl = engine.GetService<eng::render::GlRenderer>()) gl->WarnUnreachedScreenshots(last);
  if (auto* null = engine.GetService<eng::render::NullRenderer>()) null->WarnUnreachedScreenshots(last);
}

bool PumpRenderWindow() { return !gWindow || !gShown || gWindow->PumpEvents(); }

void PresentRenderFrame(int targetFrameRate) {
  if (!gWindow || !gShown) return;
  gWindow->Swap();
  if (targetFrameRate <= 0) return;
  // Keep to the frame rate by sleeping, never spinning: whole milliseconds
  // with SDL_Delay to within one of the due time, then the kernel's finer
  // sleep for the rest (it wakes a few tens of microseconds late at most,
  // which the next frame's wait absorbs since frames are due on a fixed beat).
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 frame = frequency / static_cast<Uint64>(targetFrameRate);
  const Uint64 due = gLastPresent + frame;
  Uint64 now = SDL_GetPerformanceCounter();
  while (now < due) {
    const Uint64 leftUs = (due - now) * 1000000 / frequency;
    if (leftUs > 2000)
      SDL_Delay(static_cast<Uint32>(leftUs / 1000 - 1));
    else if (leftUs > 20)
      std::this_thread::sleep_for(std::chrono::microseconds(leftUs));
    else
      std::this_thread::yield();
    now = SDL_GetPerformanceCounter();
  }
  // A long stall starts a new rhythm rather than rushing to catch up.
  gLastPresent = now - due > frame ? now : due;
}

eng::render::Window* RenderWindow() { return gWindow.get(); }

void CloseRenderWindow() {
  gWindow.reset();
  gShown = false;
}
