#include "platform/audio/detail/ClipDecoder.h"

#include <sndfile.h>

#include <algorithm>

namespace eng::audio {

ClipDecoder::ClipDecoder(const std::filesystem::path& file) {
  SF_INFO info{};
  file_ = sf_open(file.c_str(), SFM_READ, &info);
  if (!file_) {
    error_ = sf_strerror(nullptr);
    return;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
    error_ = "only mono and stereo sounds are played, not " + std::to_string(info.channels) + " channels";
    return;
  }
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
  totalFrames_ = info.frames;
  samples_.reserve(static_cast<std::size_t>(std::max<sf_count_t>(info.frames, 0) * info.channels));
}

ClipDecoder::~ClipDecoder() {
  if (file_) sf_close(file_);
}

bool ClipDecoder::ReadSome(std::int64_t maxFrames) {
  if (!ok()) return true;
  constexpr std::int64_t kSlice = 16384;
  while (maxFrames > 0) {
    const std::int64_t want = std::min(kSlice, maxFrames);
    const std::size_t at = samples_.size();
    samples_.resize(at + static_cast<std::size_t>(want * channels_));
    const sf_count_t got = sf_readf_short(file_, samples_.data() + at, want);
    samples_.resize(at + static_cast<std::size_t>(std::max<sf_count_t>(got, 0) * channels_));
    if (got <= 0) return true;
    readFrames_ += got;
    maxFrames -= got;
    if (totalFrames_ > 0 && readFrames_ >= totalFrames_) return true;
  }
  return false;
}

}  // namespace eng::audio
