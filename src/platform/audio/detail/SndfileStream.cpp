/*
 * Adapts a libsndfile handle to ClipStream: the open function copies the format into the public
 * fields, and the stream owns the handle until its destructor closes it.
 */
#include <sndfile.h>

#include "platform/audio/detail/ClipStream.h"

namespace eng::audio {
namespace {

class SndfileStream final : public ClipStream {
 public:
  explicit SndfileStream(SNDFILE* file) : file_(file) {}
  ~SndfileStream() override { sf_close(file_); }
  SndfileStream(const SndfileStream&) = delete;
  SndfileStream& operator=(const SndfileStream&) = delete;
  // libsndfile converts to 16 bits and counts in frames, so `out` needs room for frames * channels
  // samples.
  std::int64_t Read(std::int16_t* out, std::int64_t frames) override { return sf_readf_short(file_, out, frames); }

 private:
  SNDFILE* file_;
};

}  // namespace

std::unique_ptr<ClipStream> OpenSndfileStream(const std::filesystem::path& file, std::string& error) {
  SF_INFO info{};
  SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info);
  if (!opened) {
    error = sf_strerror(nullptr);
    return nullptr;
  }
  auto stream = std::make_unique<SndfileStream>(opened);
  stream->channels = info.channels;
  stream->sampleRate = info.samplerate;
  stream->frames = info.frames;
  return stream;
}

}  // namespace eng::audio
