#include "app/AssetsFolder.h"

#include <system_error>

// The built assets are found from the game's own executable, whatever the
// working folder: in a build tree beside or above it (build/release/assets),
// or installed under its prefix (<prefix>/bin/pencatch with
// <prefix>/share/pencatch/assets).
std::filesystem::path AssetsFolder(const AppOptions& options, const std::string& kind) {
  if (!options.assetsDir.empty()) return std::filesystem::path(options.assetsDir) / kind;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : exe.parent_path();
  const std::filesystem::path installed = dir.parent_path() / "share" / "pencatch" / "assets" / kind;
  if (std::filesystem::is_directory(installed, ec)) return installed;
  for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path())
    if (std::filesystem::is_directory(dir / "assets" / kind, ec)) return dir / "assets" / kind;
  return std::filesystem::path("assets") / kind;
}
