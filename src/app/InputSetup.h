#pragma once
// Installs the input services for this run (the real ones, or headless forms):
// the touch list fed by the run's touch script (windowed or not), by the
// window's fingers and mouse, or by nothing in a headless run without a
// script, and text entry. With --record, whatever feeds the touch list is
// written down as the run plays (`recorder` is set).
#include <cstdint>

#include "app/AppOptions.h"
#include "platform/engine/Engine.h"
#include "platform/input/RecordingTouchSource.h"
#include "platform/input/TouchScript.h"

// `script` is the --script file, read and checked once by the program before
// the run is made (nullptr: none). False when the run cannot go on (the program
// then exits non-zero). `seed` is the run's, for the recording.
bool InstallInput(eng::Engine& engine, const AppOptions& options, const eng::input::TouchScript* script,
                  std::uint32_t seed, eng::input::RecordingTouchSource*& recorder);
// The same without a recording (tests that build a run's parts).
bool InstallInput(eng::Engine& engine, const AppOptions& options, const eng::input::TouchScript* script = nullptr);
