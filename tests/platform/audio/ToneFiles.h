/*
 * Generates sine tones as sound files and measures the peak of a captured mix, so audio tests need
 * no stored recordings and can tell sound from silence by numbers.
 */
#pragma once
// Sound files the tests make for themselves: steady sine tones.
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace audio_test {

// Creates missing parent folders and replaces an existing file. The same wave goes into every
// channel.
inline void WriteTone(const std::filesystem::path& file, float seconds, float hertz = 440.0f, int channels = 1,
                      int rate = 44100, float amplitude = 0.5f, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  // Fractions of a frame are cut off: 0.5 s at 44100 Hz gives 22050 frames.
  const auto frames = static_cast<sf_count_t>(seconds * static_cast<float>(rate));
  std::vector<float> data(static_cast<std::size_t>(frames * channels));
  for (sf_count_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      data[static_cast<std::size_t>(i * channels + c)] =
          amplitude * std::sin(2.0f * 3.14159265f * hertz * static_cast<float>(i) / static_cast<float>(rate));
  // Counts frames, not single samples; libsndfile takes the channel count from info.
  sf_writef_float(out, data.data(), frames);
  sf_close(out);
}

// The loudest sample of an interleaved stereo mix between two times.
inline float Peak(const std::vector<float>& stereo, int rate, float from, float to) {
  // Rounding to a whole frame before doubling keeps the start on a left sample: 0.1 s is frame
  // 4410, index 8820.
  const auto begin = static_cast<std::size_t>(std::max(0.0f, from) * static_cast<float>(rate)) * 2;
  const auto end = std::min(stereo.size(), static_cast<std::size_t>(to * static_cast<float>(rate)) * 2);
  // Stays 0 when the window holds no samples, so a silence check on an empty window passes.
  float peak = 0.0f;
  for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, std::fabs(stereo[i]));
  return peak;
}

}  // namespace audio_test
