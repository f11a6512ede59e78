#include "app/RenderSetup.h"

bool InstallRenderer(eng::Engine& /*engine*/, const AppOptions& /*options*/) { return true; }
