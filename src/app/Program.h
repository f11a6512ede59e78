#pragma once
#include "app/AppOptions.h"

// Runs the game as the options ask; returns the process exit code.
int RunProgram(const AppOptions& options);
