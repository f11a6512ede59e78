#include "app/AudioSetup.h"

#include "app/AssetsFolder.h"
#include "app/Host.h"

#include <filesystem>
#include <system_error>

#include "audio/VibrationCooldown.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenService.h"

bool InstallAudio(eng::Engine& engine, const AppOptions& options) {
  const std::filesystem::path clips = AssetsFolder(options, "audio");
  std::error_code ec;
  const bool arriving = ClipsStillArriving();
  if (!arriving && !std::filesystem::is_directory(clips, ec))
    eng::Log::Warning("Audio: no clip folder at " + clips.string());
  // Headless runs mix on the frame clock and throw the sound away, so they
  // play exactly as a run with a sound card would; without a device, the same.
  // With --audio-out the mix goes to a file in step with the frames, windowed too.
  const bool toFile = !options.audioOut.empty();
  const auto output = options.headless || toFile ? eng::audio::Output::Loopback : eng::audio::Output::Device;
  eng::audio::AudioSettings settings{.clipFolder = clips, .output = output};
  // Sounds that arrive after the title decode while it plays: in slices of
  // a third of a second, so each frame keeps its budget on a slow phone.
  if (arriving) settings.loadFramesPerFrame = 1 << 14;
  auto& audio = engine.AddService<eng::audio::AudioService>(settings);
  audio.SetClipsArriving(arriving);
  if (toFile) {
    std::string error;
    if (!audio.StartRecording(options.audioOut, error)) {
      eng::Log::Error("Audio: " + error);
      return false;
    }
  }
  eng::tween::TweenService::Of(engine);
  engine.AddService<VibrationCooldown>();
  return true;
}

bool FinishAudio(eng::Engine& engine) {
  auto* audio = eng::audio::AudioService::Of(engine);
  std::string error;
  if (!audio || audio->StopRecording(error)) return true;
  eng::Log::WarnUser("Audio: " + error);
  return false;
}
