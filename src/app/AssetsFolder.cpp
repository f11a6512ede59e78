#include "app/AssetsFolder.h"

#include <system_error>

std::filesystem::path AssetsFolder(const AppOptions& options, const std::string& kind) {
  if (!options.assetsDir.empty()) return std::filesystem::path(options.assetsDir) / kind;
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec) dir = std::filesystem::current_path(ec);
  for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path())
    if (std::filesystem::is_directory(dir / "assets" / kind, ec)) return dir / "assets" / kind;
  return std::filesystem::path("assets") / kind;
}
