/*
 * Copies decoded samples into an OpenAL buffer and deletes that buffer with the clip, keeping the
 * device alive through a shared pointer for as long as the clip exists.
 */
#include "platform/audio/AudioClip.h"

#include <AL/al.h>

#include "platform/audio/detail/AlDevice.h"

namespace eng::audio {

AudioClip::AudioClip(std::shared_ptr<AlDevice> device, std::string name, int channels, int sampleRate,
                     const std::vector<std::int16_t>& samples)
    : device_(std::move(device)),
      name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0) {
  // Name, rate and frame count are already set, so length() works without a live device; buffer_
  // just stays 0.
  if (!device_ || !device_->IsLive()) return;
  device_->MakeCurrent();
  alGenBuffers(1, &buffer_);
  alBufferData(buffer_, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sampleRate_);
}

AudioClip::~AudioClip() {
  if (buffer_ && device_ && device_->IsLive()) {
    device_->MakeCurrent();
    alDeleteBuffers(1, &buffer_);
  }
}

}  // namespace eng::audio
