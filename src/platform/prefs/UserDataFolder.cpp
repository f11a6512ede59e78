/*
 * Picks one folder for the user data and tries to create it before handing it out. ChooseFolder
 * settles the path, CreatePrivateFolder makes the folder, and UserDataFolder joins the two.
 * Nothing is cached, so each call reads the environment and checks the disk again.
 */
#include "platform/prefs/UserDataFolder.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/engine/Log.h"

namespace eng::prefs {
namespace {

constexpr const char* kAppFolder = "pencatch";

std::string EnvOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::filesystem::path HomeFolder() {
  const std::string home = EnvOrEmpty("HOME");
  if (!home.empty()) return home;
  // getpwuid_r puts the strings that entry points to in this buffer, so pw_dir must be copied into
  // the returned path before the buffer goes.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user with no entry also returns 0, with found left null, so both are tested.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  return {};
}

std::filesystem::path ChooseFolder(const std::string& overrideDir) {
  if (!overrideDir.empty()) return overrideDir;
  // Relative values of XDG_DATA_HOME are to be ignored.
  const std::filesystem::path xdg = EnvOrEmpty("XDG_DATA_HOME");
  if (xdg.is_absolute()) return xdg / kAppFolder;
  const std::filesystem::path home = HomeFolder();
  if (!home.empty()) return home / ".local" / "share" / kAppFolder;
  Log::Warning("prefs: no home folder is known; keeping the user data in the current folder");
  return std::filesystem::path(".") / kAppFolder;
}

}  // namespace

bool CreatePrivateFolder(const std::filesystem::path& folder, std::error_code& error) {
  error.clear();
  if (std::filesystem::is_directory(folder, error)) return true;
  // The check may leave an error for a folder that is merely missing; kept, it would hide mkdir's
  // own errno below.
  error.clear();
  const std::filesystem::path parent = folder.parent_path();
  if (!parent.empty()) {
    // Missing parents get the default mode; only the last folder is made 0700.
    std::filesystem::create_directories(parent, error);
    if (error) return false;
  }
  // EEXIST on a folder counts as success: another process may have made it since the first check.
  if (::mkdir(folder.c_str(), 0700) != 0 && !(errno == EEXIST && std::filesystem::is_directory(folder, error))) {
    if (!error) error = std::error_code(errno, std::generic_category());
    return false;
  }
  return true;
}

std::filesystem::path UserDataFolder(const std::string& overrideDir) {
  std::filesystem::path folder = ChooseFolder(overrideDir);
  std::error_code ec;
  if (!CreatePrivateFolder(folder, ec))
    Log::Warning(fmt::format("prefs: cannot create the data folder {} ({})", folder.string(), ec.message()));
  return folder;
}

}  // namespace eng::prefs
