#pragma once
// Reads a sound file into 16-bit samples, all at once or a slice at a time,
// so that a background load spreads its work over frames without a thread.
// Ogg Vorbis (the game's own sounds) goes through libvorbisfile everywhere;
// other formats (WAV, FLAC: whatever libsndfile knows) through libsndfile on
// the desktop. The browser build has no libsndfile: only Ogg Vorbis there.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/detail/ClipStream.h"

namespace eng::audio {

class ClipDecoder {
 public:
  explicit ClipDecoder(const std::filesystem::path& file);
  ClipDecoder(const ClipDecoder&) = delete;
  ClipDecoder& operator=(const ClipDecoder&) = delete;
  ~ClipDecoder();

  bool ok() const { return stream_ != nullptr && error_.empty(); }
  const std::string& error() const { return error_; }
  // Reads up to maxFrames more; true once the whole file is in.
  bool ReadSome(std::int64_t maxFrames);
  bool ReadAll() { return ReadSome(INT64_MAX); }

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }

 private:
  std::unique_ptr<ClipStream> stream_;
  std::string error_;
  int channels_ = 0;
  int sampleRate_ = 0;
  std::int64_t totalFrames_ = 0;
  std::int64_t readFrames_ = 0;
  std::vector<std::int16_t> samples_;
};

}  // namespace eng::audio
