// A bare SDL2 + GL program to measure the game against: the same window and
// context as the game's, one clear and one triangle a frame, the swap, and
// the game's 60-frames-a-second pacing (sleep in whole milliseconds, then the
// kernel's finer sleep). It takes the game's command line so the same scripts
// run both: --frames N stops after N frames (0 or none: until the window
// closes); every other option is accepted and ignored.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "MinimalGl.h"

namespace {

// The game's frame pacing: due times on a fixed beat, a long stall starts a new one.
void WaitForNextFrame(Uint64& lastPresent, int frameRate) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 frame = frequency / static_cast<Uint64>(frameRate);
  const Uint64 due = lastPresent + frame;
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
  lastPresent = now - due > frame ? now : due;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 0;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::strtol(argv[i + 1], nullptr, 10);
  if (SDL_Init(0) != 0) return 1;
  int code = 0;
  {
    minimal::MinimalGl gl;
    if (!gl.Open()) {
      SDL_Log("no GL window: %s", SDL_GetError());
      code = 1;
    } else {
      Uint64 lastPresent = SDL_GetPerformanceCounter();
      bool open = true;
      for (long n = 0; open && (frames <= 0 || n < frames); ++n) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
          if (e.type == SDL_QUIT) open = false;
        gl.Frame();
        WaitForNextFrame(lastPresent, 60);
      }
    }
  }
  SDL_Quit();
  return code;
}
