#include "app/AudioSetup.h"

#include "app/AssetsFolder.h"

#include <filesystem>
#include <system_error>

#include "audio/VibrationCooldown.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenService.h"

bool InstallAudio(eng::Engine& engine, const AppOptions& options) {
  const std::filesystem::path clips = AssetsFolder(options, "audio");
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
