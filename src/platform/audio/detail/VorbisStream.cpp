#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/detail/ClipStream.h"

namespace eng::audio {
namespace {

class VorbisStream final : public ClipStream {
 public:
  VorbisStream() = default;
  ~VorbisStream() override { ov_clear(&file_); }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  std::int64_t Read(std::int16_t* out, std::int64_t frames) override {
    // ov_read hands out at most one packet's worth a call: loop until the
    // slice is full or the file ends.
    const std::int64_t frameBytes = 2 * static_cast<std::int64_t>(channels);
    std::int64_t done = 0;
    while (done < frames) {
      const std::int64_t room = std::min<std::int64_t>((frames - done) * frameBytes, 1 << 20);
      int section = 0;
      const long got = ov_read(&file_, reinterpret_cast<char*>(out + done * channels), static_cast<int>(room),
                               /*bigendianp=*/0, /*word=*/2, /*sgned=*/1, &section);
      if (got == OV_HOLE) continue;  // a gap in the stream: the next bytes still play
      if (got < 0) return done > 0 ? done : -1;
      if (got == 0) break;
      done += got / frameBytes;
    }
    return done;
  }

  OggVorbis_File file_{};
};

}  // namespace

std::unique_ptr<ClipStream> OpenVorbisStream(const std::filesystem::path& file, std::string& error) {
  FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) {
    error = "cannot open the file";
    return nullptr;
  }
  auto stream = std::make_unique<VorbisStream>();
  // On success the stream owns `in` and closes it in ov_clear.
  if (ov_open_callbacks(in, &stream->file_, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    std::fclose(in);
    stream->file_ = OggVorbis_File{};
    error = "not an Ogg Vorbis file";
    return nullptr;
  }
  const vorbis_info* info = ov_info(&stream->file_, -1);
  stream->channels = info ? info->channels : 0;
  stream->sampleRate = info ? static_cast<int>(info->rate) : 0;
  const ogg_int64_t total = ov_pcm_total(&stream->file_, -1);
  stream->frames = total > 0 ? total : 0;
  return stream;
}

}  // namespace eng::audio
