#pragma once
#include <filesystem>
#include <string>

#include "app/AppOptions.h"

// The folder of one kind of built asset ("audio", "sprites"): under the
// --assets folder, else under an "assets" folder beside the executable or a
// few folders above it (the build tree keeps them at its top).
std::filesystem::path AssetsFolder(const AppOptions& options, const std::string& kind);
