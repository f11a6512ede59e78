/*
 * Plays clips through OpenAL sources: one reusable main source for Play and a short-lived source
 * for each one-shot. Settings live in the members and are copied to the sources when a device is
 * available, so they survive without one. Calls that change a sound go through Live, or repeat its
 * steps, which makes the context current and settles owed frames before anything is altered. Each
 * source is registered with the device when created and must be unregistered before it is deleted.
 */
#include "platform/audio/AudioSource.h"

#include <AL/al.h>

#include <algorithm>

#include "platform/audio/AudioService.h"
#include "platform/audio/detail/AlDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace eng::audio {

AudioSource::~AudioSource() { Release(); }

// The service is looked up once, on first need, and the result is kept even if there was none.
// Must come before any change to a source: settling later would move sounds by the new pitch or
// state instead of the old.
bool AudioSource::Live() {
  if (!deviceLooked_) {
    deviceLooked_ = true;
    if (AudioService* service = AudioService::Of(engine())) device_ = service->device();
  }
  if (!device_ || !device_->IsLive()) return false;
  device_->MakeCurrent();
  device_->Settle();  // the owed frames first: this call may start, stop or turn a sound
  return true;
}

unsigned AudioSource::NewSource() {
  ALuint source = 0;
  // Clears any earlier error, so that the check below speaks only for alGenSources.
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;  // out of voices: this sound is dropped
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  alSourcef(source, AL_PITCH, pitch_);
  device_->Track(source);
  return source;
}

// The order matters: settling and the device's lists query sources by name, so the name has to
// leave those lists before it is deleted. Detaching the buffer lets the clip delete it later,
// which OpenAL refuses while a source uses it.
void AudioSource::DeleteSource(unsigned source) {
  if (!source) return;
  if (device_) {
    device_->Settle();
    device_->Forget(source);
    device_->Untrack(source);
  }
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  alDeleteSources(1, &source);
}

bool AudioSource::IsSourcePlaying(unsigned source) const {
  if (!source) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void AudioSource::DropFinishedOneShots() {
  auto finished = std::remove_if(oneShots_.begin(), oneShots_.end(), [this](const OneShot& s) {
    if (IsSourcePlaying(s.source)) return false;
    DeleteSource(s.source);
    return true;
  });
  oneShots_.erase(finished, oneShots_.end());
}

// Can run twice, from OnDestroy and then the destructor; the second call finds no sources left.
void AudioSource::Release() {
  if (device_ && device_->IsLive()) {
    device_->MakeCurrent();
    for (auto& s : oneShots_) DeleteSource(s.source);
    DeleteSource(main_);
  }
  oneShots_.clear();
  main_ = 0;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // The buffer is detached before clip_ lets go of the old clip, whose destructor may delete that
  // buffer.
  if (Live() && main_) {
    alSourceStop(main_);
    alSourcei(main_, AL_BUFFER, 0);
  }
  clip_ = std::move(clip);
  time_ = 0.0f;
}

void AudioSource::Play() {
  // Buffer names mean something only on the device that made them, so a clip from another device
  // is not played.
  if (!clip_ || !Live() || clip_->device() != device_) return;
  if (!main_ && !(main_ = NewSource())) return;
  // OpenAL rejects a new buffer on a source that is playing or paused.
  alSourceStop(main_);
  alSourcei(main_, AL_BUFFER, static_cast<ALint>(clip_->buffer()));
  alSourcef(main_, AL_GAIN, volume_);
  alSourcef(main_, AL_PITCH, pitch_);
  alSourcei(main_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  // A start position outside the clip is ignored: 1.5 s works in a 2 s clip, but a 1 s clip plays
  // from its beginning. It is used once, as time_ returns to 0 below.
  if (time_ > 0.0f && time_ < clip_->length()) alSourcef(main_, AL_SEC_OFFSET, time_);
  alSourcePlay(main_);
  device_->Started(main_);
  time_ = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale, float startSeconds) {
  if (!clip || !Live() || clip->device() != device_) return;
  // Finished one-shots give back their voices before a new one is requested.
  DropFinishedOneShots();
  OneShot shot;
  if (!(shot.source = NewSource())) return;
  shot.volumeScale = std::max(volumeScale, 0.0f);
  alSourcei(shot.source, AL_BUFFER, static_cast<ALint>(clip->buffer()));
  alSourcef(shot.source, AL_GAIN, volume_ * shot.volumeScale);
  alSourcei(shot.source, AL_LOOPING, AL_FALSE);
  if (startSeconds > 0.0f && startSeconds < clip->length()) alSourcef(shot.source, AL_SEC_OFFSET, startSeconds);
  alSourcePlay(shot.source);
  device_->Started(shot.source);
  // Holding the clip keeps its buffer alive while the source plays, even if the caller drops it.
  shot.clip = std::move(clip);
  oneShots_.push_back(std::move(shot));
}

void AudioSource::Stop() {
  // Looks up no device: if none was ever found, nothing can be playing.
  if (!device_ || !device_->IsLive()) return;
  device_->MakeCurrent();
  device_->Settle();
  if (main_) alSourceStop(main_);
  for (auto& s : oneShots_) DeleteSource(s.source);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  if (!device_ || !device_->IsLive()) return false;
  device_->MakeCurrent();
  if (IsSourcePlaying(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [this](const OneShot& s) { return IsSourcePlaying(s.source); });
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!Live()) return;
  if (main_) alSourcef(main_, AL_GAIN, volume_);
  // One-shots keep their own scale: at volume 0.5, a shot scaled by 0.8 plays at 0.4.
  for (auto& s : oneShots_) alSourcef(s.source, AL_GAIN, volume_ * s.volumeScale);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.01f, 10.0f);
  if (!Live()) return;
  if (main_) alSourcef(main_, AL_PITCH, pitch_);
  for (auto& s : oneShots_) alSourcef(s.source, AL_PITCH, pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (Live() && main_) alSourcei(main_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

float AudioSource::time() const {
  if (device_ && device_->IsLive() && main_) {
    device_->MakeCurrent();
    // The source's offset lags behind by the owed frames until they are settled.
    device_->Settle();
    ALint state = AL_STOPPED;
    alGetSourcei(main_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED) {
      ALfloat seconds = 0;
      alGetSourcef(main_, AL_SEC_OFFSET, &seconds);
      return seconds;
    }
  }
  return time_;
}

void AudioSource::SetTime(float seconds) {
  time_ = std::max(seconds, 0.0f);
  if (Live() && IsSourcePlaying(main_) && clip_ && time_ < clip_->length()) alSourcef(main_, AL_SEC_OFFSET, time_);
}

}  // namespace eng::audio
