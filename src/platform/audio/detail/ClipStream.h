#pragma once
// One open sound file, read in 16-bit interleaved frames: the decoders'
// common face (libvorbisfile for Ogg Vorbis, libsndfile for the rest).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace eng::audio {

class ClipStream {
 public:
  virtual ~ClipStream() = default;
  int channels = 0;
  int sampleRate = 0;
  std::int64_t frames = 0;  // 0 when the file does not say
  // Up to `frames` frames into `out`; the frames read, 0 at the end, < 0 on an error.
  virtual std::int64_t Read(std::int16_t* out, std::int64_t frames) = 0;
};

// Null with `error` when the file cannot be opened as that kind of file.
std::unique_ptr<ClipStream> OpenVorbisStream(const std::filesystem::path& file, std::string& error);
std::unique_ptr<ClipStream> OpenSndfileStream(const std::filesystem::path& file, std::string& error);

}  // namespace eng::audio
