// The browser build leaves libsndfile out (its codecs and encoders would
// double the page's download): its sounds are all Ogg Vorbis, and it records
// no mix.
#include "platform/audio/detail/ClipStream.h"
#include "platform/audio/detail/MixRecorder.h"

namespace eng::audio {

std::unique_ptr<ClipStream> OpenSndfileStream(const std::filesystem::path& /*file*/, std::string& error) {
  error = "only Ogg Vorbis sounds play in the browser";
  return nullptr;
}

MixRecorder::~MixRecorder() = default;

bool MixRecorder::Open(const std::filesystem::path& file, int /*sampleRate*/, std::string& error) {
  error = "cannot write " + file.string() + ": the browser build records no mix";
  return false;
}

void MixRecorder::Write(const float* /*stereo*/, int /*frames*/) {}

bool MixRecorder::Close(std::string& /*error*/) { return true; }

}  // namespace eng::audio
