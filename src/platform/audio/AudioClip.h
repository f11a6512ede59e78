#pragma once
// A sound loaded by resource path: its PCM data sits in an OpenAL buffer on
// the device it was loaded for (nothing at all on a silent device).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng::audio {

class AlDevice;

class AudioClip {
 public:
  // Uploads 16-bit interleaved samples (mono or stereo).
  AudioClip(std::shared_ptr<AlDevice> device, std::string name, int channels, int sampleRate,
            const std::vector<std::int16_t>& samples);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return sampleRate_; }
  std::int64_t samples() const { return frames_; }  // per channel
  float length() const { return sampleRate_ > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate_) : 0; }

  unsigned buffer() const { return buffer_; }
  const std::shared_ptr<AlDevice>& device() const { return device_; }

 private:
  std::shared_ptr<AlDevice> device_;
  std::string name_;
  int channels_;
  int sampleRate_;
  std::int64_t frames_;
  unsigned buffer_ = 0;
};

}  // namespace eng::audio
