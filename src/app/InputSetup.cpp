#include "app/InputSetup.h"

bool InstallInput(eng::Engine& /*engine*/, const AppOptions& /*options*/) { return true; }
