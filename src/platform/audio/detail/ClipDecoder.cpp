/*
 * Opens a sound through the stream its extension calls for, then grows one buffer of interleaved
 * samples slice by slice. The constructor settles the format or leaves an error; ReadSome then
 * only appends, and can be called again until it returns true.
 */
#include "platform/audio/detail/ClipDecoder.h"

#include <algorithm>
#include <cctype>

namespace eng::audio {
namespace {

bool IsOggFile(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".ogg" || ext == ".oga";
}

}  // namespace

ClipDecoder::ClipDecoder(const std::filesystem::path& file) {
  stream_ = IsOggFile(file) ? OpenVorbisStream(file, error_) : OpenSndfileStream(file, error_);
  if (!stream_) return;
  if (stream_->channels < 1 || stream_->channels > 2 || stream_->sampleRate <= 0) {
    error_ = "only mono and stereo sounds are played, not " + std::to_string(stream_->channels) + " channels";
    return;
  }
  channels_ = stream_->channels;
  sampleRate_ = stream_->sampleRate;
  totalFrames_ = stream_->frames;
  samples_.reserve(static_cast<std::size_t>(std::max<std::int64_t>(totalFrames_, 0) * channels_));
}

ClipDecoder::~ClipDecoder() = default;

bool ClipDecoder::ReadSome(std::int64_t maxFrames) {
  // A failed open counts as finished, so a loop waiting for true still ends; ok() tells the two
  // apart.
  if (!ok()) return true;
  constexpr std::int64_t kSlice = 16384;
  while (maxFrames > 0) {
    const std::int64_t want = std::min(kSlice, maxFrames);
    const std::size_t at = samples_.size();
    samples_.resize(at + static_cast<std::size_t>(want * channels_));
    const std::int64_t got = stream_->Read(samples_.data() + at, want);
    // Cuts the buffer back to what arrived: with 16384 stereo frames wanted and 1000 read, the
    // 32768 new samples shrink to 2000.
    samples_.resize(at + static_cast<std::size_t>(std::max<std::int64_t>(got, 0) * channels_));
    if (got <= 0) return true;
    readFrames_ += got;
    maxFrames -= got;
    if (totalFrames_ > 0 && readFrames_ >= totalFrames_) return true;
  }
  return false;
}

}  // namespace eng::audio
