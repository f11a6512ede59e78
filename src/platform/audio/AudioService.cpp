/*
 * Chooses a sound output, finds and decodes clips, and produces the loopback mix once per engine
 * frame. LoadClip decodes in one go, while LoadClipAsync queues a request that PumpLoads advances
 * under a shared budget; both end in MakeClip, which records the clip in cache_. BeginFrame mixes
 * first and pumps loads second. MixFrame turns elapsed time into whole sample frames and then
 * skips, postpones or renders them, depending on whether anyone keeps the mix and whether a sound
 * is near its end.
 */
#include "platform/audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/detail/AlDevice.h"
#include "platform/audio/detail/ClipDecoder.h"
#include "platform/audio/detail/MixRecorder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace eng::audio {

// settings_.output remains what was asked for, and output_ tells what was obtained. The last step
// always supplies a silent device, so device_ is not null afterwards and other methods use it
// unchecked.
AudioService::AudioService(AudioSettings settings) : settings_(std::move(settings)) {
  if (settings_.output == Output::Device) {
    device_ = AlDevice::OpenDevice();
    if (device_) output_ = Output::Device;
  }
  if (!device_ && settings_.output != Output::Silent) {
    device_ = AlDevice::OpenLoopback(settings_.sampleRate);
    if (device_) output_ = Output::Loopback;
  }
  if (!device_) {
    device_ = AlDevice::Silent();
    output_ = Output::Silent;
    if (settings_.output != Output::Silent) Log::Info("Audio: no sound output here, the game runs silent");
  }
}

AudioService::~AudioService() = default;

AudioService* AudioService::Of(Engine& engine) { return engine.GetService<AudioService>(); }

std::filesystem::path AudioService::Resolve(const std::string& path) const {
  const std::filesystem::path relative(path);
  if (path.empty() || relative.is_absolute()) return {};
  for (const auto& part : relative)
    if (part == "..") return {};  // resources stay inside the clip folder
  const std::filesystem::path base = settings_.clipFolder / relative;
  std::error_code ec;
  for (const char* extension : {".wav", ".ogg", ".flac"}) {
    std::filesystem::path file = base;
    // The extension is appended, not substituted, so "hit.v2" looks for "hit.v2.wav". The name
    // exactly as given is tried last, and only if it has an extension.
    file += extension;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  if (relative.has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
  return {};
}

// The cache holds weak pointers, so it keeps no clip alive: once the last user lets go, lock()
// gives null and the next load decodes again. The key is the path as spelled, so "a/b" and "a/./b"
// are separate entries.
std::shared_ptr<AudioClip> AudioService::Cached(const std::string& path) {
  auto it = cache_.find(path);
  return it == cache_.end() ? nullptr : it->second.lock();
}

std::shared_ptr<AudioClip> AudioService::MakeClip(const std::string& path, const ClipDecoder& decoder) {
  auto clip = std::make_shared<AudioClip>(device_, path, decoder.channels(), decoder.sampleRate(), decoder.samples());
  cache_[path] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioService::LoadClip(const std::string& path) {
  if (auto clip = Cached(path)) return clip;
  const std::filesystem::path file = Resolve(path);
  if (file.empty()) {
    if (clipsArriving_)
      Log::Info("Audio: \"" + path + "\" has not arrived yet");
    else
      Log::Warning("Audio: no clip at \"" + path + "\"");
    return nullptr;
  }
  ClipDecoder decoder(file);
  if (!decoder.ok()) {
    Log::Warning("Audio: cannot read \"" + path + "\": " + decoder.error());
    return nullptr;
  }
  decoder.ReadAll();
  return MakeClip(path, decoder);
}

// The returned request may be finished already, either from the cache or because the file is
// unreadable. Otherwise loading_ shares ownership, so the load carries on even if the caller drops
// its copy.
std::shared_ptr<const ClipRequest> AudioService::LoadClipAsync(const std::string& path) {
  auto request = std::make_shared<ClipRequest>();
  request->path_ = path;
  if ((request->clip_ = Cached(path))) {
    request->done_ = true;
    return request;
  }
  // Whether the clip can be had is told at once (its header is read now); the
  // decoding waits for the frames.
  request->file_ = Resolve(path);
  if (request->file_.empty()) {
    if (!clipsArriving_) {
      Log::Warning("Audio: no clip at \"" + path + "\"");
      // Keeps PumpLoads from warning a second time when it finishes this request without a clip.
      request->toldMissing_ = true;
    }
  } else {
    request->decoder_ = std::make_unique<ClipDecoder>(request->file_);
    if (!request->decoder_->ok()) {
      Log::Warning("Audio: cannot read \"" + path + "\": " + request->decoder_->error());
      request->decoder_.reset();
      request->done_ = true;
      return request;
    }
  }
  loading_.push_back(request);
  return request;
}

void AudioService::BeginFrame(Engine& engine) {
  MixFrame(engine);
  PumpLoads();
}

void AudioService::OnSuspended(Engine& /*engine*/, bool suspended) {
  if (suspended)
    device_->PauseAll();
  else
    device_->ResumeAll();
}

void AudioService::PumpLoads() {
  // One budget serves the whole queue in order of request. The default of 131072 frames is about
  // three seconds of sound at 44100 Hz.
  std::int64_t budget = settings_.loadFramesPerFrame;
  for (auto& request : loading_) {
    ClipRequest& r = *request;
    if (r.file_.empty()) {
      r.file_ = Resolve(r.path_);  // the files may have arrived since it was asked for
      if (r.file_.empty() && clipsArriving_) continue;  // asked again next frame
    }
    if (r.file_.empty()) {
      if (!r.toldMissing_) Log::Warning("Audio: no clip at \"" + r.path_ + "\"");
      r.done_ = true;
      continue;
    }
    // Loaded at once meanwhile (played before its turn came): nothing left to decode.
    if ((r.clip_ = Cached(r.path_))) {
      r.decoder_.reset();
      r.done_ = true;
      continue;
    }
    // Checked after the file and cache lookups, so requests that need no decoding can finish even
    // in a frame whose budget is spent.
    if (budget <= 0) continue;
    if (!r.decoder_) {
      r.decoder_ = std::make_unique<ClipDecoder>(r.file_);
      if (!r.decoder_->ok()) {
        Log::Warning("Audio: cannot read \"" + r.path_ + "\": " + r.decoder_->error());
        r.done_ = true;
        continue;
      }
    }
    // The cost is measured by how much the decoded data grew, counted per channel, so stereo and
    // mono clips use up the budget alike.
    const auto before = static_cast<std::int64_t>(r.decoder_->samples().size()) / r.decoder_->channels();
    const bool finished = r.decoder_->ReadSome(budget);
    budget -= static_cast<std::int64_t>(r.decoder_->samples().size()) / r.decoder_->channels() - before;
    if (finished) {
      r.clip_ = Cached(r.path_);
      if (!r.clip_) r.clip_ = MakeClip(r.path_, *r.decoder_);
      r.decoder_.reset();
      r.done_ = true;
    }
  }
  // Finished requests are removed after the loop, because erasing inside it would invalidate the
  // iteration.
  loading_.erase(std::remove_if(loading_.begin(), loading_.end(), [](const auto& r) { return r->done_; }),
                 loading_.end());
}

void AudioService::MixFrame(Engine& engine) {
  if (output_ != Output::Loopback) return;
  // The fraction is carried over so that the mix does not drift from the clock. A step of 1/64 s
  // at 44100 Hz owes 689.0625 frames: 689 are handled now and 0.0625 waits. The whole frames are
  // subtracted before the early returns, so skipped silence is not made up later.
  framesOwed_ += static_cast<double>(engine.clock().unscaledDeltaTime()) * device_->sampleRate();
  const int frames = static_cast<int>(std::floor(framesOwed_));
  if (frames <= 0) return;
  framesOwed_ -= frames;
  const bool kept = capturing_ || recorder_;
  // Nothing sounds and nobody keeps the mix: the silence need not be made.
  if (!kept && !device_->AnySounding()) return;
  // With no listener the playing sounds only need their positions moved on, which the device can
  // do later in one step. When a sound is close to its end this is refused, and the real mixer
  // runs so that the sound stops by itself.
  if (!kept && device_->CanOwe(frames)) {
    device_->Owe(frames);
    return;
  }
  device_->SetHeard(kept);
  // Two floats per frame, left and right.
  scratch_.resize(static_cast<std::size_t>(frames) * 2);
  device_->Render(scratch_.data(), frames);
  if (capturing_) captured_.insert(captured_.end(), scratch_.begin(), scratch_.end());
  if (recorder_) recorder_->Write(scratch_.data(), frames);
}

bool AudioService::StartRecording(const std::filesystem::path& wavFile, std::string& error) {
  if (output_ != Output::Loopback) {
    error = "the sound can only be recorded from the loopback mix, which this machine's OpenAL does not offer";
    return false;
  }
  // The new recorder replaces the member only after its file has opened, so a failure leaves
  // recorder_ as it was.
  auto recorder = std::make_unique<MixRecorder>();
  if (!recorder->Open(wavFile, device_->sampleRate(), error)) return false;
  recorder_ = std::move(recorder);
  return true;
}

// Stopping with no recording counts as success. The recorder is released even if closing fails, so
// there is no second attempt.
bool AudioService::StopRecording(std::string& error) {
  if (!recorder_) return true;
  const bool ok = recorder_->Close(error);
  recorder_.reset();
  return ok;
}

void AudioService::StartCapture() {
  captured_.clear();
  capturing_ = true;
}

bool AudioService::WriteCapturedMix(const std::filesystem::path& wavFile) const {
  MixRecorder out;
  std::string error;
  if (!out.Open(wavFile, device_->sampleRate(), error)) {
    Log::Warning("Audio: " + error);
    return false;
  }
  // The captured data counts single floats, while Write takes stereo frames.
  out.Write(captured_.data(), static_cast<int>(captured_.size() / 2));
  if (!out.Close(error)) {
    Log::Warning("Audio: " + error);
    return false;
  }
  return true;
}

}  // namespace eng::audio
