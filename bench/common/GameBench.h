#pragma once
// The whole game set up in an engine as the program sets it up (input,
// renderer, sound, content, the boot scene), for benchmarks of real frames:
// headless on the null renderer, or windowed on SDL's offscreen driver and
// software GL. Nothing touches the disk: the store is the in-memory one.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "app/AppOptions.h"
#include "app/AudioSetup.h"
#include "app/InputSetup.h"
#include "app/RenderSetup.h"
#include "content/Content.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bench {

// Before the engine is made: the offscreen video driver, no sound card, and
// the in-memory store.
inline void PrepareGameProcess() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::prefs::PlayerPrefs::SetStore(nullptr);
}

// The services of a run, as the program adds them; false (and the benchmark
// skipped with why) when they cannot be had.
inline bool InstallGame(eng::Engine& engine, bool headless, benchmark::State& state) {
  AppOptions options;
  options.headless = headless;
  // The 3-D world the program adds first: without it no body falls, no
  // contact is computed and no touch ray hits, and a frame measures less
  // than the game does.
  engine.AddService<eng::PhysicsWorld>();
  if (!InstallInput(engine, options) || !InstallRenderer(engine, options) || !InstallAudio(engine, options)) {
    state.SkipWithError("could not set up the game");
    return false;
  }
  return true;
}

// The game's templates and its boot scene, after any input source is set.
inline void LoadGame(eng::Engine& engine) {
  content::RegisterAll(engine);
  engine.LoadScene(content::kBootScene);
}

}  // namespace bench
