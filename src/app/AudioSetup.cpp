#include "app/AudioSetup.h"

bool InstallAudio(eng::Engine& /*engine*/, const AppOptions& /*options*/) { return true; }
