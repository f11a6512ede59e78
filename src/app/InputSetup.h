#pragma once
// Installs the input services for this run (the real ones, or headless forms):
// the touch list fed by the run's touch script (windowed or not), by the
// window's fingers and mouse, or by nothing in a headless run without a
// script, and text entry.
#include "app/AppOptions.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchScript.h"

// `script` is the --script file, read and checked once by the program before
// the run is made (nullptr: none). False when the run cannot go on (the program
// then exits non-zero).
bool InstallInput(eng::Engine& engine, const AppOptions& options, const eng::input::TouchScript* script = nullptr);
