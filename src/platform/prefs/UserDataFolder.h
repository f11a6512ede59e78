#pragma once
// Where the player's saves, preferences and analytics live.
#include <filesystem>
#include <string>

namespace eng::prefs {

// overrideDir when it is not empty (the program's --data-dir); otherwise
// $XDG_DATA_HOME/pencatch when that is set to an absolute path; otherwise
// $HOME/.local/share/pencatch (the home folder from the password database when
// HOME is unset). The folder is created if needed; a failure to create it is
// logged and the path returned all the same, so the first save reports it too.
std::filesystem::path UserDataFolder(const std::string& overrideDir);

}  // namespace eng::prefs
