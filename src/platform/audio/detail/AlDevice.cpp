/*
 * Owns an OpenAL device and context, either real, loopback or absent, and tracks the sources that
 * play on it. sources_ lists the existing ones, sounding_ those started and possibly still
 * playing, and paused_ those a suspension stopped. When nobody hears the loopback mix, its frames
 * can be owed instead of rendered: CanOwe tests whether that is possible, and Settle later moves
 * each playing sound forward by the debt. Settle must therefore run before a sound is started,
 * stopped, paused or changed, and before rendering.
 */
#include "platform/audio/detail/AlDevice.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>
#include <AL/alc.h>
// The loopback device is OpenAL Soft's; a browser's OpenAL has no extension
// header and no loopback, and plays through its device only.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#define PENCATCH_AL_LOOPBACK 1
#endif

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"

namespace eng::audio {

AlDevice::AlDevice(Kind kind, ALCdevice* device, ALCcontext* context, int sampleRate)
    : kind_(kind), device_(device), context_(context), sampleRate_(sampleRate) {}

// A context must not be current when it is destroyed, and it has to go before its device.
AlDevice::~AlDevice() {
  if (context_) {
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

namespace {
// Clips and voices are plain 2-D sounds: no distance, no direction.
void SetFlatListener() {
  alDistanceModel(AL_NONE);
  alListener3f(AL_POSITION, 0, 0, 0);
  alListenerf(AL_GAIN, 1.0f);
}
}  // namespace

std::shared_ptr<AlDevice> AlDevice::OpenDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // The device may run at another rate; 44100 remains only if the query writes nothing.
  ALCint rate = 44100;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  SetFlatListener();
  return std::shared_ptr<AlDevice>(new AlDevice(Kind::Device, device, context, rate));
}

std::shared_ptr<AlDevice> AlDevice::OpenLoopback(int sampleRate) {
#ifndef PENCATCH_AL_LOOPBACK
  (void)sampleRate;
  return nullptr;
#else
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported =
      reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  // Any missing entry point means no loopback; the null result lets the caller fall back to
  // silence.
  if (!open || !supported || !render) return nullptr;
  ALCdevice* device = open(nullptr);
  if (!device) return nullptr;
  // The format is tested before the context is created, since Render hands out interleaved stereo
  // floats and nothing else.
  if (!supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    alcCloseDevice(device);
    return nullptr;
  }
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,            sampleRate,      ALC_HRTF_SOFT,        ALC_FALSE,
                               0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  SetFlatListener();
  auto out = std::shared_ptr<AlDevice>(new AlDevice(Kind::Loopback, device, context, sampleRate));
  out->render_ = reinterpret_cast<RenderFunction>(render);
  return out;
#endif
}

// With a null context, the methods that would call OpenAL return early.
std::shared_ptr<AlDevice> AlDevice::Silent() {
  return std::shared_ptr<AlDevice>(new AlDevice(Kind::Silent, nullptr, nullptr, 44100));
}

// OpenAL calls act on whichever context is current, so methods here call this before touching
// sources or the listener.
void AlDevice::MakeCurrent() const {
  if (context_ && alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

// A restarted source may still be listed; adding it twice would make Settle move it twice.
void AlDevice::Started(unsigned source) {
  if (std::find(sounding_.begin(), sounding_.end(), source) == sounding_.end()) sounding_.push_back(source);
}

void AlDevice::Forget(unsigned source) {
  sounding_.erase(std::remove(sounding_.begin(), sounding_.end(), source), sounding_.end());
}

// Also prunes sounding_: sources that ended, stopped or were paused drop out here, which is why
// ResumeAll has to add its sources again.
bool AlDevice::AnySounding() {
  if (sounding_.empty() || !context_) return false;
  MakeCurrent();
  sounding_.erase(std::remove_if(sounding_.begin(), sounding_.end(),
                                 [](unsigned source) {
                                   ALint state = AL_STOPPED;
                                   alGetSourcei(source, AL_SOURCE_STATE, &state);
                                   return state != AL_PLAYING;
                                 }),
                  sounding_.end());
  return !sounding_.empty();
}

// Muting by listener gain leaves the sources running, so they advance and end as they would when
// heard.
void AlDevice::SetHeard(bool heard) {
  if (heard == heard_ || !context_) return;
  heard_ = heard;
  MakeCurrent();
  alListenerf(AL_GAIN, heard ? 1.0f : 0.0f);
}

namespace {

// Where a playing sound is in its clip, and how far it moves per mixed frame.
struct ClipPlace {
  double at = 0.0;          // sample offset, with the mixer's fraction of a sample
  std::int64_t length = 0;  // the clip's samples
  double step = 0.0;        // clip samples per mix frame
  bool looping = false;
};

// False when the source is not playing or its clip cannot be measured. A 16-bit mono buffer of
// 88200 bytes gives a length of 44100 samples; at a clip rate of 22050 Hz, pitch 1 and a 44100 Hz
// mix, the step is 0.5.
bool PlaceOf(unsigned source, int sampleRate, ClipPlace& place) {
  ALint state = AL_STOPPED, looping = AL_FALSE, buffer = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  alGetSourcei(source, AL_LOOPING, &looping);
  alGetSourcei(source, AL_BUFFER, &buffer);
  if (state != AL_PLAYING || buffer == 0) return false;
  ALint rate = 0, bytes = 0, bits = 0, channels = 0;
  alGetBufferi(static_cast<ALuint>(buffer), AL_FREQUENCY, &rate);
  alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &bytes);
  alGetBufferi(static_cast<ALuint>(buffer), AL_BITS, &bits);
  alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
  place.length = bits > 0 && channels > 0 ? static_cast<std::int64_t>(bytes) * 8 / (bits * channels) : 0;
  if (place.length <= 0 || rate <= 0) return false;
  ALfloat pitch = 1.0f;
  alGetSourcef(source, AL_PITCH, &pitch);
  ALfloat at = 0.0f;
  alGetSourcef(source, AL_SAMPLE_OFFSET, &at);
  place.at = at;
  // The mixer steps through the clip at the pitch times the clip's rate over the mix's.
  place.step = static_cast<double>(pitch) * rate / sampleRate;
  place.looping = looping == AL_TRUE;
  return true;
}

}  // namespace

bool AlDevice::CanOwe(int frames) {
  if (!context_) return false;
  MakeCurrent();
  for (unsigned source : sounding_) {
    ALint looping = AL_FALSE;
    alGetSourcei(source, AL_LOOPING, &looping);
    // A looping sound has no end to miss; Settle wraps its position.
    if (looping == AL_TRUE) continue;
    ClipPlace place;
    if (!PlaceOf(source, sampleRate_, place)) return false;  // mixed: the mixer knows best
    // The frames owed so far, these, one frame more, and the resampler's reach.
    constexpr double kSpareSamples = 64.0;
    const double reach = static_cast<double>(owedFrames_ + 2 * static_cast<std::int64_t>(frames)) * place.step;
    // With 735 frames owed, 735 more asked for and a step of 1, the reach is 2205 samples. Adding
    // the spare 64, a clip of 44100 samples is refused from position 41831 onwards.
    if (place.at + reach + kSpareSamples >= static_cast<double>(place.length)) return false;
  }
  return true;
}

void AlDevice::Settle() {
  if (owedFrames_ == 0 || !context_) return;
  const std::int64_t owed = owedFrames_;
  // Cleared at once, so the same debt cannot be applied twice.
  owedFrames_ = 0;
  MakeCurrent();
  for (unsigned source : sounding_) {
    ClipPlace place;
    if (!PlaceOf(source, sampleRate_, place)) continue;
    const double length = static_cast<double>(place.length);
    // A looping clip of 44100 samples at 44000 with 735 frames owed comes to 44735 and wraps to
    // 635.
    double to = place.at + static_cast<double>(owed) * place.step;
    // A sound that ends was owed only while short of its end (CanOwe).
    to = place.looping ? std::fmod(to, length) : std::min(to, length - 1.0);
    alSourcef(source, AL_SAMPLE_OFFSET, static_cast<ALfloat>(to));
  }
}

// Needs room for two floats per frame in stereoOut, which is left untouched when there is no
// render function. Settling first puts every sound where the new frames should begin.
void AlDevice::Render(float* stereoOut, int frames) {
  if (!render_ || frames <= 0) return;
  MakeCurrent();
  Settle();
  render_(device_, stereoOut, frames);
}

void AlDevice::Track(unsigned source) { sources_.push_back(source); }

// Leaving paused_ as well keeps ResumeAll from using a deleted name, which OpenAL may have given
// to a new source.
void AlDevice::Untrack(unsigned source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
  paused_.erase(std::remove(paused_.begin(), paused_.end(), source), paused_.end());
}

void AlDevice::PauseAll() {
  if (!context_) return;
  MakeCurrent();
  Settle();
  for (unsigned source : sources_) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Only sounds playing now are noted, so resuming does not start ones the game had already
    // stopped.
    if (state != AL_PLAYING) continue;
    alSourcePause(source);
    paused_.push_back(source);
  }
}

void AlDevice::ResumeAll() {
  if (!context_) return;
  MakeCurrent();
  Settle();
  for (unsigned source : paused_) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source stopped or restarted during the suspension is no longer paused and is left as it
    // is.
    if (state != AL_PAUSED) continue;
    alSourcePlay(source);
    Started(source);  // sounding again: the mix must not be skipped
  }
  paused_.clear();
}

}  // namespace eng::audio
