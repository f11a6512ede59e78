#include <chrono>

#include "app/GameRun.h"
#include "app/Host.h"
#include "app/RenderSetup.h"

namespace {
constexpr float kFirstFrame = 1.0f / 60.0f;
}

// Real time: each frame steps by the time that really passed, and the
// presenter waits out the rest of the frame.
int RunWindowed(std::unique_ptr<GameRun> run, int frames) {
  using Clock = std::chrono::steady_clock;
  eng::Engine& engine = run->engine();
  Clock::time_point last = Clock::now();
  for (int i = 0; (frames <= 0 || i < frames) && !run->enoughGames() && PumpRenderWindow(); ++i) {
    const Clock::time_point now = Clock::now();
    const float dt = i == 0 ? kFirstFrame : std::chrono::duration<float>(now - last).count();
    last = now;
    engine.Step(dt);
    PresentRenderFrame(engine.runSettings().targetFrameRate);
  }
  return run->Finish();
}

void FlushSavedFiles() {}
