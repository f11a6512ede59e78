#pragma once
// Listening for the game's music in a recorded mix: which track plays, where
// it starts, and whether it wraps round without a click. The tracks are read
// from the build's own files and brought to the mix's rate, then found in the
// mix by correlation (first coarsely, then sample by sample).
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace music_listening {

constexpr int kMixRate = 44100;

// A track as the mix hears it: mono, at the mix's rate.
inline std::vector<float> TrackAtMixRate(const std::string& name) {
  const std::filesystem::path file = std::filesystem::path(PENCATCH_AUDIO_ASSETS_DIR) / "Bgm" / (name + ".ogg");
  SF_INFO info{};
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  if (!in) return {};
  std::vector<float> all(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(in, all.data(), info.frames);
  sf_close(in);
  std::vector<float> mono;
  for (std::size_t i = 0; i < all.size(); i += static_cast<std::size_t>(info.channels)) mono.push_back(all[i]);
  const double step = static_cast<double>(info.samplerate) / kMixRate;
  const auto n = static_cast<std::size_t>(std::llround(static_cast<double>(mono.size()) / step));
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto k = static_cast<std::size_t>(at);
    const double f = at - static_cast<double>(k);
    out[i] = static_cast<float>(mono[k % mono.size()] * (1.0 - f) + mono[(k + 1) % mono.size()] * f);
  }
  return out;
}

inline std::vector<float> Left(const std::vector<float>& stereo) {
  std::vector<float> out(stereo.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i];
  return out;
}

inline double Correlation(const std::vector<float>& a, std::size_t aFrom, const std::vector<float>& b,
                          std::size_t bFrom, std::size_t n) {
  double xy = 0, xx = 0, yy = 0;
  for (std::size_t i = 0; i < n && aFrom + i < a.size() && bFrom + i < b.size(); ++i) {
    const double x = a[aFrom + i], y = b[bFrom + i];
    xy += x * y;
    xx += x * x;
    yy += y * y;
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
}

inline std::vector<float> Decimated(const std::vector<float>& v, std::size_t by) {
  std::vector<float> out(v.size() / by);
  for (std::size_t i = 0; i < out.size(); ++i) {
    float sum = 0;
    for (std::size_t k = 0; k < by; ++k) sum += v[i * by + k];
    out[i] = sum / static_cast<float>(by);
  }
  return out;
}

struct Found {
  std::size_t start = 0;  // where the track's first sample sits in the mix
  double match = 0.0;     // correlation over two seconds of the track, 1 when it is the track
};

// Looks for the track starting anywhere from `from` to `to` (samples of the mix).
inline Found FindTrack(const std::vector<float>& heard, const std::vector<float>& track, std::size_t from,
                       std::size_t to) {
  constexpr std::size_t kBy = 16;
  const std::size_t skip = kMixRate / 2, span = 2 * kMixRate;  // past the fade-in
  const auto h = Decimated(heard, kBy), t = Decimated(track, kBy);
  Found coarse;
  for (std::size_t lag = from / kBy; lag <= to / kBy; ++lag) {
    const double c = Correlation(h, lag + skip / kBy, t, skip / kBy, span / kBy);
    if (c > coarse.match) coarse = {lag * kBy, c};
  }
  Found best;
  for (std::size_t lag = coarse.start > kBy ? coarse.start - kBy : 0; lag <= coarse.start + kBy; ++lag) {
    const double c = Correlation(heard, lag + skip, track, skip, span);
    if (c > best.match) best = {lag, c};
  }
  return best;
}

inline double LargestStep(const std::vector<float>& v, std::size_t from, std::size_t to) {
  double most = 0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, v.size()); ++i)
    most = std::max(most, static_cast<double>(std::fabs(v[i] - v[i - 1])));
  return most;
}

inline double Rms(const std::vector<float>& v, std::size_t from, std::size_t to) {
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = from; i < std::min(to, v.size()); ++i, ++n) sum += static_cast<double>(v[i]) * v[i];
  return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

// The mix (interleaved stereo at kMixRate) plays track `own`, started between
// `from` and `to` seconds, through its loop point and on: it is the loudest
// match of the three, it is there (not silence), it wraps round without a
// step bigger than any the track takes, and it starts over at the wrap.
// `sure` is how well it must match: a little less where loud effects play over it.
inline void ExpectTrackLoops(const std::vector<float>& stereo, const std::string& own, double from, double to,
                             double sure = 0.8) {
  const std::vector<float> heard = Left(stereo);
  const std::vector<float> track = TrackAtMixRate(own);
  ASSERT_FALSE(track.empty()) << own;
  const auto at = [](double s) { return static_cast<std::size_t>(s * kMixRate); };
  const Found found = FindTrack(heard, track, at(from), at(to));
  EXPECT_GT(found.match, sure) << own << " is what plays";
  std::printf("%s: matches %.2f from %.3f s;", own.c_str(), found.match, static_cast<double>(found.start) / kMixRate);
  for (const char* other : {"menu", "pen_main", "main_game"}) {
    if (own == other) continue;
    const Found wrong = FindTrack(heard, TrackAtMixRate(other), at(from), at(to));
    EXPECT_LT(wrong.match, 0.4) << other << " is not what plays";
    std::printf(" %s %.2f;", other, wrong.match);
  }
  const std::size_t loop = found.start + track.size();
  ASSERT_LT(loop + at(3.0), heard.size()) << "the recording reaches past the loop point";
  EXPECT_GT(Rms(heard, found.start + at(0.5), heard.size()), 0.02) << "music, not silence";
  const double largest = LargestStep(heard, found.start + at(0.5), loop - at(0.05));
  const double seam = LargestStep(heard, loop - at(0.01), loop + at(0.01));
  EXPECT_LE(seam, largest) << "no click at the loop point";
  const double again = Correlation(heard, loop + at(0.5), track, at(0.5), at(2.0));
  EXPECT_GT(again, sure) << "the track starts over at its end";
  std::printf(" largest step %.4f, at the loop point %.4f, after it matches %.2f\n", largest, seam, again);
}

}  // namespace music_listening
