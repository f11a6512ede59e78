#pragma once
// Installs the audio services for this run (the real ones, or headless forms).
#include "app/AppOptions.h"
#include "platform/engine/Engine.h"

// False when the run cannot go on (the program then exits non-zero).
bool InstallAudio(eng::Engine& engine, const AppOptions& options);

// Finishes what the run's audio writes (the --audio-out file); false, with a
// warning the player sees, when it could not all be written.
bool FinishAudio(eng::Engine& engine);
