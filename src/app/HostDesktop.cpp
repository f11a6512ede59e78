#include <SDL.h>

#include <chrono>

#include "app/GameRun.h"
#include "app/Host.h"
#include "app/RenderSetup.h"
#include "platform/render/gl/Window.h"

namespace {
constexpr float kFirstFrame = 1.0f / 60.0f;
}

// Real time: each frame steps by the time that really passed, and the
// presenter waits out the rest of the frame. A recorded run steps a fixed
// 1/60 s instead, as its headless replay will.
int RunWindowed(std::unique_ptr<GameRun> run, int frames) {
  using Clock = std::chrono::steady_clock;
  eng::Engine& engine = run->engine();
  // A window the player cannot see or is not using pauses the game.
  GameRun* game = run.get();
  eng::render::Window* window = RenderWindow();
  int listener = -1;
  if (window)
    listener = window->AddEventListener([game](const SDL_Event& e) {
      if (e.type != SDL_WINDOWEVENT) return;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: game->SetHostVisible(false); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: game->SetHostVisible(true); break;
        default: break;
      }
    });
  Clock::time_point last = Clock::now();
  for (int i = 0; (frames <= 0 || i < frames) && !run->enoughGames() && PumpRenderWindow(); ++i) {
    const Clock::time_point now = Clock::now();
    const float dt = i == 0 || run->fixedStep() ? kFirstFrame : std::chrono::duration<float>(now - last).count();
    last = now;
    engine.Step(dt);
    PresentRenderFrame(engine.runSettings().targetFrameRate);
  }
  if (window) window->RemoveEventListener(listener);
  return run->Finish();
}

void FlushSavedFiles() {}

bool ClipsStillArriving() { return false; }
bool AtlasesStillArriving() { return false; }
