#pragma once
// Installs the input services for this run (the real ones, or headless forms):
// the physics world that touches cast their rays into, and the touch list fed
// by the --script file (windowed or not), by the window's fingers and mouse,
// or by nothing in a headless run without a script. A script with a bad line
// logs an error naming the line and stops the run. With --record, whatever
// feeds the touch list is written down as the run plays (`recorder` is set).
#include "app/AppOptions.h"
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/input/RecordingTouchSource.h"

// False when the run cannot go on (the program then exits non-zero). `seed`
// is the run's, for the recording.
bool InstallInput(eng::Engine& engine, const AppOptions& options, std::uint32_t seed,
                  eng::input::RecordingTouchSource*& recorder);
// The same without a recording (tests that build a run's parts).
bool InstallInput(eng::Engine& engine, const AppOptions& options);
