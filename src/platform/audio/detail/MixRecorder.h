#pragma once
// Writes the loopback mix to a WAV file as it is made, frame by frame, so a
// run of any length costs no memory and a run cut short still leaves a file
// that plays (the header is kept up to date after every write).
#include <filesystem>
#include <string>

typedef struct sf_private_tag SNDFILE;

namespace eng::audio {

class MixRecorder {
 public:
  MixRecorder() = default;
  ~MixRecorder();
  MixRecorder(const MixRecorder&) = delete;
  MixRecorder& operator=(const MixRecorder&) = delete;

  // Interleaved stereo 32-bit float WAV at `sampleRate`. False with `error`.
  bool Open(const std::filesystem::path& file, int sampleRate, std::string& error);
  bool IsOpen() const { return out_ != nullptr; }
  void Write(const float* stereo, int frames);
  // Closes the file; false with `error` when any write or the close failed.
  bool Close(std::string& error);

  const std::filesystem::path& file() const { return file_; }
  long long framesWritten() const { return written_; }

 private:
  std::filesystem::path file_;
  SNDFILE* out_ = nullptr;
  long long written_ = 0;
  std::string firstError_;
};

}  // namespace eng::audio
