/*
 * Streams float stereo frames into a WAV through libsndfile, keeping only the handle, a frame
 * count and the first error. Write notes a failure without stopping the run, and Close hands it
 * back.
 */
#include "platform/audio/detail/MixRecorder.h"

#include <sndfile.h>

namespace eng::audio {

MixRecorder::~MixRecorder() {
  std::string ignored;
  Close(ignored);
}

bool MixRecorder::Open(const std::filesystem::path& file, int sampleRate, std::string& error) {
  std::string ignored;
  // Finishes any earlier recording before its handle is replaced; that recording's error is
  // dropped here.
  Close(ignored);
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  out_ = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out_) {
    error = "cannot write " + file.string() + ": " + sf_strerror(nullptr);
    return false;
  }
  sf_command(out_, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
  file_ = file;
  written_ = 0;
  firstError_.clear();
  return true;
}

void MixRecorder::Write(const float* stereo, int frames) {
  if (!out_ || frames <= 0) return;
  const sf_count_t done = sf_writef_float(out_, stereo, frames);
  written_ += done;
  if (done != frames && firstError_.empty())
    firstError_ = "cannot write " + file_.string() + ": " + sf_strerror(out_);
}

bool MixRecorder::Close(std::string& error) {
  if (!out_) return true;
  const int rc = sf_close(out_);
  out_ = nullptr;
  // A failed write outranks a failed close, so the message names the earliest cause.
  if (firstError_.empty() && rc != 0) firstError_ = "cannot finish " + file_.string() + ": " + sf_error_number(rc);
  error = firstError_;
  return firstError_.empty();
}

}  // namespace eng::audio
