#pragma once
// Where the player's saves, preferences and analytics live.
#include <filesystem>
#include <string>
#include <system_error>

namespace eng::prefs {

// overrideDir when it is not empty (the program's --data-dir); otherwise
// $XDG_DATA_HOME/pencatch when that is set to an absolute path; otherwise
// $HOME/.local/share/pencatch (the home folder from the password database when
// HOME is unset). The folder is created if needed (the owner's only, 0700);
// a failure to create it is logged and the path returned all the same, so the
// first save reports it too.
std::filesystem::path UserDataFolder(const std::string& overrideDir);

// Creates `folder` (and its parents) when it is missing; the folder itself is
// made the owner's only (0700), as it holds the player's saves. An existing
// folder keeps its mode. False with `error` set when it cannot be made.
bool CreatePrivateFolder(const std::filesystem::path& folder, std::error_code& error);

}  // namespace eng::prefs
