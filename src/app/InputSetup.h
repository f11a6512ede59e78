#pragma once
// Installs the input services for this run (the real ones, or headless forms).
#include "app/AppOptions.h"
#include "platform/engine/Engine.h"

// False when the run cannot go on (the program then exits non-zero).
bool InstallInput(eng::Engine& engine, const AppOptions& options);
