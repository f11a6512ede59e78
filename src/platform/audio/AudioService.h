#pragma once
// The audio platform service: opens the output, loads clips by resource path
// (at once, or in the background a slice per frame) and, on the loopback
// output, mixes each frame's span of sound as the frame begins, so that a test
// can keep the mix and check what was really heard, and when.
//
//   auto& audio = engine.AddService<eng::audio::AudioService>(
//       eng::audio::AudioSettings{.clipFolder = assets / "audio", .output = eng::audio::Output::Device});
//   auto clip = audio.LoadClip("Se/se_button_common");   // <clipFolder>/Se/se_button_common.wav
//
// Output::Device falls back to the loopback output (mixed and thrown away)
// when the machine has no sound device, and to silence when OpenAL has no
// loopback either; the game never notices.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/EngineService.h"

namespace eng {
class Engine;
}

namespace eng::audio {

class AlDevice;
class ClipDecoder;
class MixRecorder;

enum class Output {
  Device,    // the machine's sound device, else as Loopback
  Loopback,  // mixed frame by frame on the engine's clock; headless runs and tests
  Silent,    // nothing at all: sources never play
};

struct AudioSettings {
  std::filesystem::path clipFolder;  // clips are found by resource path below it
  Output output = Output::Device;
  int sampleRate = 44100;            // of the loopback mix
  // Frames of background loading per engine frame, over all requests.
  std::int64_t loadFramesPerFrame = 1 << 17;
};

// A background load; done after some frames, with a clip or with nothing.
// A path with no readable file is known (and warned about) at once, and done
// on the next frame, unless the files are still arriving.
class ClipRequest {
 public:
  const std::string& path() const { return path_; }
  bool isDone() const { return done_; }
  // False while no readable file answers to the path (it may still arrive).
  bool found() const { return clip_ || (!done_ && !file_.empty()); }
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }

 private:
  friend class AudioService;
  std::string path_;
  std::filesystem::path file_;  // empty: none found (yet)
  std::unique_ptr<ClipDecoder> decoder_;
  std::shared_ptr<AudioClip> clip_;
  bool done_ = false;
  bool toldMissing_ = false;  // warned about when asked for
};

class AudioService : public EngineService {
 public:
  explicit AudioService(AudioSettings settings = {});
  ~AudioService() override;

  // The engine's audio service, or nullptr when the run has none.
  static AudioService* Of(Engine& engine);

  Output output() const { return output_; }
  const std::shared_ptr<AlDevice>& device() const { return device_; }
  const AudioSettings& settings() const { return settings_; }

  // The clip at a resource path, or nullptr with a warning line. A clip
  // another load already made is shared, not decoded again.
  std::shared_ptr<AudioClip> LoadClip(const std::string& path);
  std::shared_ptr<const ClipRequest> LoadClipAsync(const std::string& path);

  // While the clip files are still arriving (the browser fetches them after
  // the title is up), a clip that is not there yet is no fault: LoadClip
  // gives nothing without a warning, and background loads wait for the file.
  // Once they have arrived, what is still missing is missing.
  void SetClipsArriving(bool arriving) { clipsArriving_ = arriving; }
  bool clipsArriving() const { return clipsArriving_; }

  // Keeping the loopback mix (interleaved stereo floats at settings().sampleRate).
  void StartCapture();
  void StopCapture() { capturing_ = false; }
  const std::vector<float>& capturedMix() const { return captured_; }
  bool WriteCapturedMix(const std::filesystem::path& wavFile) const;

  // Loopback only: writes every frame's mix to a WAV file from now on (the
  // program's --audio-out). False with `error` when the file cannot be made
  // or the output is not the loopback one.
  bool StartRecording(const std::filesystem::path& wavFile, std::string& error);
  // Finishes the file; false with `error` when any of it could not be written.
  bool StopRecording(std::string& error);

  // At the start of each frame: the mix of the frame's time span, so a sound
  // started at game time t is heard from t; then the background loads.
  void BeginFrame(Engine& engine) override;
  // Suspended, every sound holds where it is (the mix goes on, silent) and
  // goes on from there on resuming.
  void OnSuspended(Engine& engine, bool suspended) override;

 private:
  // The file for a resource path, or empty when there is none.
  std::filesystem::path Resolve(const std::string& path) const;
  std::shared_ptr<AudioClip> Cached(const std::string& path);
  std::shared_ptr<AudioClip> MakeClip(const std::string& path, const ClipDecoder& decoder);
  void MixFrame(Engine& engine);
  void PumpLoads();

  AudioSettings settings_;
  std::shared_ptr<AlDevice> device_;
  Output output_ = Output::Silent;
  std::map<std::string, std::weak_ptr<AudioClip>> cache_;
  std::vector<std::shared_ptr<ClipRequest>> loading_;
  double framesOwed_ = 0.0;
  std::vector<float> scratch_;
  std::vector<float> captured_;
  bool capturing_ = false;
  bool clipsArriving_ = false;
  std::unique_ptr<MixRecorder> recorder_;
};

}  // namespace eng::audio
