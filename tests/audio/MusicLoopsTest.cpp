// The three music loops as the build makes them: half a minute or so each,
// small enough for the browser's download, seamless where they wrap, and each
// with its bass, its melody and its drums.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Track {
  std::vector<float> samples;  // mono
  int rate = 0;
  double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

Track Decode(const fs::path& file) {
  Track t;
  SF_INFO info{};
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  if (!in) return t;
  std::vector<float> all(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(in, all.data(), info.frames);
  sf_close(in);
  t.rate = info.samplerate;
  for (std::size_t i = 0; i < all.size(); i += static_cast<std::size_t>(info.channels)) t.samples.push_back(all[i]);
  return t;
}

// The loudness of one band, from a pair of one-pole filters run round the loop.
double BandRms(const Track& t, double lowHz, double highHz) {
  const double a = 1.0 - std::exp(-2.0 * M_PI * highHz / t.rate);
  const double b = lowHz > 0 ? 1.0 - std::exp(-2.0 * M_PI * lowHz / t.rate) : 0.0;
  double lp = 0, lp2 = 0, lo = 0, sum = 0;
  for (float x : t.samples) {
    lp += a * (x - lp);
    lp2 += a * (lp - lp2);  // two poles, for a steeper top edge
    lo += b * (lp2 - lo);
    const double band = lp2 - lo;
    sum += band * band;
  }
  return std::sqrt(sum / static_cast<double>(t.samples.size()));
}

double LargestStep(const Track& t) {
  double most = 0;
  for (std::size_t i = 1; i < t.samples.size(); ++i)
    most = std::max(most, static_cast<double>(std::fabs(t.samples[i] - t.samples[i - 1])));
  return most;
}

const char* const kTracks[] = {"menu", "pen_main", "main_game"};

TEST(MusicLoops, EachIsHalfAMinuteOrSoAndAllFitTheDownload) {
  std::uintmax_t bytes = 0;
  for (const char* name : kTracks) {
    const fs::path file = fs::path(PENCATCH_AUDIO_ASSETS_DIR) / "Bgm" / (std::string(name) + ".ogg");
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(fs::path(file).replace_extension(".wav"))) << "no raw copy left beside it";
    bytes += fs::file_size(file);
    const Track t = Decode(file);
    EXPECT_GE(t.seconds(), 20.0) << name;
    EXPECT_LE(t.seconds(), 40.0) << name;
  }
  EXPECT_LE(bytes, 500u * 1024u);
}

TEST(MusicLoops, TheWrapIsNoBiggerAStepThanTheMusicTakesAnywhere) {
  for (const char* name : kTracks) {
    const Track t = Decode(fs::path(PENCATCH_AUDIO_ASSETS_DIR) / "Bgm" / (std::string(name) + ".ogg"));
    ASSERT_GT(t.samples.size(), 1000u) << name;
    const double wrap = std::fabs(t.samples.front() - t.samples.back());
    const double largest = LargestStep(t);
    EXPECT_LT(wrap, 0.5 * largest) << name << ": the last sample leads into the first as neighbours do";
    // Not a silence at either end to hide a seam: music sounds right up to it.
    double edge = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(t.rate / 10); ++i)
      edge = std::max({edge, static_cast<double>(std::fabs(t.samples[i])),
                       static_cast<double>(std::fabs(t.samples[t.samples.size() - 1 - i]))});
    EXPECT_GT(edge, 0.05) << name;
  }
}

TEST(MusicLoops, BassMelodyAndDrumsEachHaveTheirBand) {
  for (const char* name : kTracks) {
    const Track t = Decode(fs::path(PENCATCH_AUDIO_ASSETS_DIR) / "Bgm" / (std::string(name) + ".ogg"));
    const double bass = BandRms(t, 0, 180);
    const double melody = BandRms(t, 350, 2000);
    const double cymbals = BandRms(t, 5000, 11000);
    EXPECT_GT(bass, 0.03) << name;
    EXPECT_GT(melody, 0.03) << name;
    EXPECT_GT(cymbals, 0.002) << name << ": hats and snares reach up here, nothing else does";
  }
}

}  // namespace
