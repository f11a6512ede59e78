// Makes the game's sound effects and music loops from nothing but maths:
// oscillators, noise and envelopes: effects as 16-bit mono WAV files, music
// (Music.cpp) as Ogg Vorbis.
//
//   soundgen OUTPUT_FOLDER     ->  OUTPUT_FOLDER/Se/*.wav, OUTPUT_FOLDER/Bgm/*.ogg
//
// The same program always writes the same bytes (its noise is seeded), so the
// build's sounds never change unless this file does.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Music.h"
#include "Synth.h"

namespace {

constexpr int kRate = 44100;
using synth::kPi;
using synth::Midi;
using synth::Noise;

using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Adds a tone whose frequency and loudness follow functions of the time in
// the tone (seconds); shape turns a phase (0..1) into a wave.
void AddTone(Samples& out, double start, double length, const std::function<double(double)>& hertz,
             const std::function<double(double)>& level, const std::function<double(double)>& shape) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  if (out.size() < first + count) out.resize(first + count, 0.0);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += hertz(t) / kRate;
    phase -= std::floor(phase);
    out[first + i] += level(t) * shape(phase);
  }
}

double Sine(double p) { return std::sin(2.0 * kPi * p); }
double Square(double p) { return p < 0.5 ? 0.6 : -0.6; }
double Triangle(double p) { return 4.0 * std::fabs(p - 0.5) - 1.0; }
double Saw(double p) { return 2.0 * p - 1.0; }

std::function<double(double)> Fixed(double v) {
  return [v](double) { return v; };
}
// Quick attack, exponential fall.
std::function<double(double)> Pluck(double peak, double decay, double attack = 0.003) {
  return [=](double t) { return peak * std::min(1.0, t / attack) * std::exp(-t / decay); };
}
// Attack, hold, release over a fixed length.
std::function<double(double)> Held(double peak, double length, double attack = 0.01, double release = 0.05) {
  return [=](double t) {
    const double in = std::min(1.0, t / attack);
    const double out = std::clamp((length - t) / release, 0.0, 1.0);
    return peak * in * out;
  };
}

// Noise through a one-pole low-pass whose cut-off may move.
void AddNoise(Samples& out, double start, double length, const std::function<double(double)>& level,
              const std::function<double(double)>& cutoff, Noise& noise) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  if (out.size() < first + count) out.resize(first + count, 0.0);
  double y = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoff(t) / kRate);
    y += a * (noise.Next() - y);
    out[first + i] += level(t) * y;
  }
}

void Normalise(Samples& s, double peak = 0.8) {
  double most = 0.0;
  for (double v : s) most = std::max(most, std::fabs(v));
  if (most > 0.0)
    for (double& v : s) v *= peak / most;
}

bool Write(const std::filesystem::path& file, Samples s, double peak = 0.8) {
  Normalise(s, peak);
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) {
    std::fprintf(stderr, "soundgen: cannot write %s: %s\n", file.c_str(), sf_strerror(nullptr));
    return false;
  }
  std::vector<short> pcm(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) pcm[i] = static_cast<short>(std::lround(std::clamp(s[i], -1.0, 1.0) * 32767.0));
  const bool ok = sf_write_short(out, pcm.data(), static_cast<sf_count_t>(pcm.size())) == static_cast<sf_count_t>(pcm.size());
  sf_close(out);
  return ok;
}

// ---- effects ----

Samples ButtonClick() {
  Samples s;
  AddTone(s, 0, 0.08, Fixed(1320), Pluck(1.0, 0.015), Sine);
  AddTone(s, 0, 0.08, Fixed(2640), Pluck(0.3, 0.008), Sine);
  return s;
}

Samples Cancel() {
  Samples s;
  AddTone(s, 0.00, 0.09, Fixed(660), Held(0.7, 0.09, 0.003, 0.03), Square);
  AddTone(s, 0.09, 0.12, Fixed(440), Held(0.7, 0.12, 0.003, 0.05), Square);
  return s;
}

Samples ScoreIn() {
  Samples s;
  const double notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) AddTone(s, 0.06 * i, 0.25, Fixed(Midi(notes[i])), Pluck(0.6, 0.08), Triangle);
  return s;
}

Samples Cracker(Noise& noise) {
  Samples s;
  AddNoise(s, 0, 0.6, Pluck(1.0, 0.06, 0.001), Fixed(6000), noise);
  AddNoise(s, 0.05, 0.5, Pluck(0.25, 0.15), Fixed(9000), noise);  // paper bits
  AddTone(s, 0, 0.15, [](double t) { return 180.0 - 400.0 * t; }, Pluck(0.5, 0.04, 0.001), Sine);
  return s;
}

Samples CheerJoy(Noise& noise) {
  Samples s = Silence(1.6);
  // Many voices shouting "yay" at once: rising vowels with their own wobble.
  for (int v = 0; v < 14; ++v) {
    const double base = 220.0 + 37.0 * v + 15.0 * noise.Next();
    const double start = 0.04 * v * (0.5 + 0.5 * std::fabs(noise.Next()));
    const double wobble = 5.0 + v % 4;
    AddTone(s, start, 1.3, [=](double t) { return base * (1.0 + 0.15 * std::min(t * 3, 1.0)) + 8.0 * std::sin(2 * kPi * wobble * t); },
            Held(0.12, 1.3, 0.08, 0.5), Saw);
  }
  AddNoise(s, 0, 1.6, Held(0.5, 1.6, 0.1, 0.6), Fixed(2500), noise);
  return s;
}

Samples Booing(Noise& noise) {
  Samples s;
  for (int v = 0; v < 8; ++v) {
    const double base = 95.0 + 9.0 * v;
    AddTone(s, 0.03 * v, 1.2, [=](double t) { return base * (1.0 - 0.12 * t) + 3.0 * std::sin(2 * kPi * 4.5 * t); },
            Held(0.2, 1.2, 0.15, 0.4), [](double p) { return Triangle(p) * 0.7 + Sine(p) * 0.3; });
  }
  AddNoise(s, 0, 1.3, Held(0.15, 1.3, 0.2, 0.4), Fixed(600), noise);
  return s;
}

Samples Unlock() {
  Samples s;
  const double notes[] = {72, 76, 79, 84, 88, 91};
  for (int i = 0; i < 6; ++i) {
    AddTone(s, 0.07 * i, 0.5, Fixed(Midi(notes[i])), Pluck(0.5, 0.18), Sine);
    AddTone(s, 0.07 * i, 0.5, Fixed(Midi(notes[i]) * 2.76), Pluck(0.15, 0.06), Sine);  // bell overtone
  }
  return s;
}

Samples FoodHit(Noise& noise) {
  Samples s;
  AddTone(s, 0, 0.22, [](double t) { return 150.0 * std::exp(-t * 8); }, Pluck(1.0, 0.06, 0.001), Sine);
  AddNoise(s, 0, 0.08, Pluck(0.4, 0.02, 0.001), Fixed(3000), noise);
  return s;
}

// A knife through food: a short wet swish of falling brightness, then the
// blade's tap on the board.
Samples FoodSlice(Noise& noise) {
  Samples s;
  AddNoise(s, 0, 0.16, Held(0.5, 0.16, 0.02, 0.08), [](double t) { return 5000.0 * std::exp(-t * 9) + 600.0; }, noise);
  AddTone(s, 0.13, 0.12, [](double t) { return 420.0 * std::exp(-t * 6); }, Pluck(0.5, 0.03, 0.001), Triangle);
  AddNoise(s, 0.13, 0.04, Pluck(0.3, 0.01, 0.001), Fixed(2500), noise);
  return s;
}

Samples ResultScoreUp() {
  Samples s;
  AddTone(s, 0, 0.05, Fixed(1760), Pluck(0.8, 0.012), Square);
  return s;
}

Samples PenCatch(int variant) {
  Samples s;
  const double root = 76.0 + 3.0 * variant;  // each catch a little brighter
  AddTone(s, 0.00, 0.4, Fixed(Midi(root)), Pluck(0.6, 0.12), Sine);
  AddTone(s, 0.05, 0.4, Fixed(Midi(root + 7)), Pluck(0.5, 0.12), Sine);
  AddTone(s, 0.00, 0.05, Fixed(Midi(root + 24)), Pluck(0.3, 0.01), Triangle);  // the snap of the hand
  return s;
}

Samples PenFailure(int variant) {
  Samples s;
  const double from = 330.0 - 40.0 * variant;
  AddTone(s, 0, 0.55, [=](double t) { return from * (1.0 - 0.5 * t); }, Held(0.6, 0.55, 0.005, 0.15), Square);
  AddTone(s, 0, 0.55, [=](double t) { return from * 1.01 * (1.0 - 0.5 * t); }, Held(0.4, 0.55, 0.005, 0.15), Saw);
  return s;
}

Samples PenFall(int variant, Noise& noise) {
  Samples s;
  const double length = 0.35 + 0.05 * variant;
  AddNoise(s, 0, length, Held(0.8, length, 0.1, 0.15), [=](double t) { return 900.0 + (2500.0 + 700.0 * variant) * t / length; },
           noise);
  AddTone(s, 0, length, [=](double t) { return 900.0 - 500.0 * t / length + 60.0 * variant; }, Held(0.12, length, 0.1, 0.15), Sine);
  return s;
}

// ---- music ----

// Music is kept as Ogg Vorbis: three loops of half a minute would be
// megabytes as WAV, and the browser build downloads every byte.
// Mono at 22.05 kHz keeps all three under 400 KB, and decodes in a blink.
constexpr double kMusicQuality = 0.2;  // libsndfile's 0..1 Vorbis quality
constexpr int kMusicRate = 22050;

bool WriteMusic(const std::filesystem::path& file, const music::Loop& loop) {
  std::filesystem::create_directories(file.parent_path());
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(file).replace_extension(".wav"), ec);  // an older build's copy
  SF_INFO info{};
  info.samplerate = loop.rate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) {
    std::fprintf(stderr, "soundgen: cannot write %s: %s\n", file.c_str(), sf_strerror(nullptr));
    return false;
  }
  double quality = kMusicQuality;
  sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
  std::vector<float> pcm(loop.samples.begin(), loop.samples.end());
  const bool ok = sf_write_float(out, pcm.data(), static_cast<sf_count_t>(pcm.size())) == static_cast<sf_count_t>(pcm.size());
  sf_close(out);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  Noise noise;
  bool ok = true;
  auto se = [&](const char* name, Samples s) { ok = Write(root / "Se" / (std::string(name) + ".wav"), std::move(s)) && ok; };
  se("button_common", ButtonClick());
  se("cancel", Cancel());
  se("score_in", ScoreIn());
  se("cracker", Cracker(noise));
  se("cheer_joy", CheerJoy(noise));
  se("booing", Booing(noise));
  se("unlock", Unlock());
  se("food_hit", FoodHit(noise));
  se("result_score_up", ResultScoreUp());
  for (int i = 1; i <= 3; ++i) se(("pen_catch_" + std::to_string(i)).c_str(), PenCatch(i));
  for (int i = 1; i <= 3; ++i) se(("pen_failure_" + std::to_string(i)).c_str(), PenFailure(i));
  for (int i = 1; i <= 3; ++i) se(("pen_fall_" + std::to_string(i)).c_str(), PenFall(i, noise));
  se("food_slice", FoodSlice(noise));  // last: the sounds before it keep their noise
  auto bgm = [&](const char* name, const music::Loop& loop) {
    ok = WriteMusic(root / "Bgm" / (std::string(name) + ".ogg"), loop) && ok;
  };
  bgm("main_game", music::CutFoodLoop(kMusicRate));
  bgm("menu", music::MenuLoop(kMusicRate));
  bgm("pen_main", music::PenCatchLoop(kMusicRate));
  return ok ? 0 : 1;
}
