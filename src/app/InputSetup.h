#pragma once
// Installs the input services for this run (the real ones, or headless forms):
// the physics world that touches cast their rays into, and the touch list fed
// by the --script file (windowed or not), by the window's fingers and mouse,
// or by nothing in a headless run without a script. A script with a bad line
// logs an error naming the line and stops the run.
#include "app/AppOptions.h"
#include "platform/engine/Engine.h"

// False when the run cannot go on (the program then exits non-zero).
bool InstallInput(eng::Engine& engine, const AppOptions& options);
