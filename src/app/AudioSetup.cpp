#include "app/AudioSetup.h"

#include <filesystem>
#include <system_error>

#include "audio/VibrationCooldown.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenService.h"

namespace {

// The built assets: the --assets folder, else an "assets" folder beside the
// executable or a few folders above it (the build tree keeps them at its top).
std::filesystem::path AssetsFolder(const AppOptions& options) {
  if (!options.assetsDir.empty()) return options.assetsDir;
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec) dir = std::filesystem::current_path(ec);
  for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path())
    if (std::filesystem::is_directory(dir / "assets" / "audio", ec)) return dir / "assets";
  return "assets";
}

}  // namespace

bool InstallAudio(eng::Engine& engine, const AppOptions& options) {
  const std::filesystem::path clips = AssetsFolder(options) / "audio";
  std::error_code ec;
  if (!std::filesystem::is_directory(clips, ec)) eng::Log::Warning("Audio: no clip folder at " + clips.string());
  // Headless runs mix on the frame clock and throw the sound away, so they
  // play exactly as a run with a sound card would; without a device, the same.
  const auto output = options.headless ? eng::audio::Output::Loopback : eng::audio::Output::Device;
  engine.AddService<eng::audio::AudioService>(eng::audio::AudioSettings{.clipFolder = clips, .output = output});
  eng::tween::TweenService::Of(engine);
  engine.AddService<VibrationCooldown>();
  return true;
}
