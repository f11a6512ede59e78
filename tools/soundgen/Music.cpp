#include "Music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "Synth.h"

namespace music {
namespace {

using synth::kPi;
using synth::Midi;

// A fixed-length buffer that wraps: whatever is written past the end lands at
// the start, so the loop is one unbroken circle of sound.
class Circle {
 public:
  Circle(double seconds, int rate) : rate_(rate), s_(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0) {}
  int rate() const { return rate_; }
  std::size_t size() const { return s_.size(); }
  void Add(std::size_t i, double v) { s_[i % s_.size()] += v; }
  std::size_t At(double seconds) const { return static_cast<std::size_t>(std::lround(seconds * rate_)); }
  std::vector<double>& samples() { return s_; }

 private:
  int rate_;
  std::vector<double> s_;
};

// ---- instruments: each adds one note at `start` seconds ----

double Envelope(double t, double length, double attack, double decay, double release) {
  const double in = std::min(1.0, t / attack);
  const double fall = std::exp(-t / decay);
  const double out = std::clamp((length - t) / release, 0.0, 1.0);
  return in * fall * out;
}

// Bright 25 % pulse, softened by a one-pole low-pass, with a little vibrato
// once the note has sounded for a while.
void PulseLead(Circle& c, double start, double length, double note, double level) {
  const double hz = Midi(note);
  const std::size_t first = c.At(start);
  const auto count = static_cast<std::size_t>((length + 0.03) * c.rate());
  const double a = 1.0 - std::exp(-2.0 * kPi * 3500.0 / c.rate());
  double phase = 0.0, y = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / c.rate();
    const double vibrato = t > 0.15 ? 0.004 * std::sin(2 * kPi * 5.5 * t) : 0.0;
    phase += hz * (1.0 + vibrato) / c.rate();
    phase -= std::floor(phase);
    y += a * ((phase < 0.25 ? 1.0 : -0.33) - y);
    c.Add(first + i, level * Envelope(t, length + 0.03, 0.004, 0.6, 0.03) * y);
  }
}

// A bell: a sine with a quieter, quickly fading octave-and-fifth above.
void Bell(Circle& c, double start, double length, double note, double level) {
  const double hz = Midi(note);
  const std::size_t first = c.At(start);
  const double ring = std::max(length, 0.45);
  const auto count = static_cast<std::size_t>(ring * c.rate());
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / c.rate();
    const double body = std::sin(2 * kPi * hz * t) * Envelope(t, ring, 0.003, 0.5, 0.08);
    const double shine = 0.35 * std::sin(2 * kPi * hz * 3.0 * t) * Envelope(t, ring, 0.002, 0.08, 0.08);
    c.Add(first + i, level * (body + shine));
  }
}

// A marimba: a sine with its woody fourth partial, short and round.
void Marimba(Circle& c, double start, double length, double note, double level) {
  const double hz = Midi(note);
  const std::size_t first = c.At(start);
  const double ring = std::min(std::max(length, 0.25), 0.5);
  const auto count = static_cast<std::size_t>(ring * c.rate());
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / c.rate();
    const double body = std::sin(2 * kPi * hz * t) * Envelope(t, ring, 0.002, 0.22, 0.05);
    const double wood = 0.3 * std::sin(2 * kPi * hz * 4.0 * t) * Envelope(t, ring, 0.001, 0.025, 0.05);
    c.Add(first + i, level * (body + wood));
  }
}

// Bass: a triangle with a sine an octave below for weight.
void Bass(Circle& c, double start, double length, double note, double level) {
  const double hz = Midi(note);
  const std::size_t first = c.At(start);
  const auto count = static_cast<std::size_t>((length + 0.02) * c.rate());
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / c.rate();
    phase += hz / c.rate();
    phase -= std::floor(phase);
    const double tri = 4.0 * std::fabs(phase - 0.5) - 1.0;
    const double sub = std::sin(2 * kPi * hz * 0.5 * t);
    c.Add(first + i, level * Envelope(t, length + 0.02, 0.004, 0.5, 0.02) * (0.7 * tri + 0.5 * sub));
  }
}

// A soft chord tone: a low-passed saw, slow in and out.
void Pad(Circle& c, double start, double length, double note, double level) {
  const double hz = Midi(note);
  const std::size_t first = c.At(start);
  const auto count = static_cast<std::size_t>(length * c.rate());
  const double a = 1.0 - std::exp(-2.0 * kPi * 1200.0 / c.rate());
  double phase = 0.0, y = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / c.rate();
    phase += hz / c.rate();
    phase -= std::floor(phase);
    y += a * ((2.0 * phase - 1.0) - y);
    const double in = std::min(1.0, t / std::min(0.08, length / 3));
    const double out = std::clamp((length - t) / std::min(0.12, length / 3), 0.0, 1.0);
    c.Add(first + i, level * in * out * y);
  }
}

void Kick(Circle& c, double start, double level) {
  const std::size_t first = c.At(start);
  const auto count = static_cast<std::size_t>(0.3 * c.rate());
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / c.rate();
    phase += (48.0 + 110.0 * std::exp(-t * 30.0)) / c.rate();
    c.Add(first + i, level * std::sin(2 * kPi * phase) * Envelope(t, 0.3, 0.001, 0.12, 0.05));
  }
}

void Snare(Circle& c, double start, double level, synth::Noise& noise) {
  const std::size_t first = c.At(start);
  const auto count = static_cast<std::size_t>(0.22 * c.rate());
  const double lo = 1.0 - std::exp(-2.0 * kPi * 5000.0 / c.rate());
  const double hi = 1.0 - std::exp(-2.0 * kPi * 900.0 / c.rate());
  double a = 0.0, b = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / c.rate();
    const double n = noise.Next();
    a += lo * (n - a);
    b += hi * (a - b);
    const double rattle = (a - b) * Envelope(t, 0.22, 0.001, 0.07, 0.04);
    const double body = 0.5 * std::sin(2 * kPi * 190.0 * t) * Envelope(t, 0.22, 0.001, 0.04, 0.04);
    c.Add(first + i, level * (rattle * 1.6 + body));
  }
}

// A hi-hat or shaker: noise above about 6 kHz, short (closed) or longer (open).
void Hat(Circle& c, double start, double level, double decay, synth::Noise& noise) {
  const std::size_t first = c.At(start);
  const double length = decay * 5.0;
  const auto count = static_cast<std::size_t>(length * c.rate());
  const double lp = 1.0 - std::exp(-2.0 * kPi * 6000.0 / c.rate());
  double low = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / c.rate();
    const double n = noise.Next();
    low += lp * (n - low);
    c.Add(first + i, level * (n - low) * Envelope(t, length, 0.0005, decay, 0.01));
  }
}

// ---- writing music down ----

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// A scale degree "1".."7" with "'" an octave up and "," one down each: the
// semitones above the key's root.
int Degree(const std::string& token) {
  const int d = token[0] - '1';
  if (d < 0 || d > 6) {
    std::fprintf(stderr, "soundgen: bad note \"%s\"\n", token.c_str());
    std::exit(1);
  }
  int semis = kMajor[d];
  for (std::size_t i = 1; i < token.size(); ++i) semis += token[i] == '\'' ? 12 : token[i] == ',' ? -12 : 0;
  return semis;
}

struct Note {
  int step;    // in eighths from the phrase's start
  int length;  // in eighths
  int semis;   // above the key's root
};

// "5 . 3 5 6 - 3 ." : one token an eighth; "." rests, "-" holds the note before.
std::vector<Note> Phrase(const std::string& text) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  int step = 0;
  while (in >> token) {
    if (token == "|") continue;
    if (token == "-") {
      if (!notes.empty()) ++notes.back().length;
    } else if (token != ".") {
      notes.push_back({step, 1, Degree(token)});
    }
    ++step;
  }
  return notes;
}

struct Song {
  double bpm;
  int key;                          // midi note of degree 1 of the melody
  std::vector<std::string> phrases; // two bars each, the melody in order
  std::vector<int> chords;          // one scale degree a bar: the chord's root
  std::string bass;                 // eight eighths a bar: R root, T third, F fifth, O octave, . rest
  std::string stabs;                // eight eighths a bar: x a short chord, P a chord held to the bar's end
  std::string kick, snare, hat;     // sixteen sixteenths a bar: x hit, o open hat, a accented
  std::string lastBarSnare;         // the fill that leads back to the top
  void (*lead)(Circle&, double, double, double, double);
  double leadLevel, bassLevel, padLevel, kickLevel, snareLevel, hatLevel;
};

// The triad on a scale degree, in semitones above the key's root.
std::vector<int> Triad(int degree) {
  std::vector<int> out;
  for (int k = 0; k < 3; ++k) {
    const int d = degree - 1 + 2 * k;
    out.push_back(kMajor[d % 7] + 12 * (d / 7));
  }
  return out;
}

Loop Render(const Song& song, int rate) {
  const double eighth = 60.0 / song.bpm / 2.0;
  const double sixteenth = eighth / 2.0;
  const int bars = static_cast<int>(song.chords.size());
  Circle c(bars * 8 * eighth, rate);
  synth::Noise noise;

  // Melody.
  for (std::size_t p = 0; p < song.phrases.size(); ++p)
    for (const Note& n : Phrase(song.phrases[p]))
      song.lead(c, (static_cast<double>(p) * 16 + n.step) * eighth, n.length * eighth * 0.92, song.key + n.semis,
                song.leadLevel);

  for (int bar = 0; bar < bars; ++bar) {
    const double barStart = bar * 8 * eighth;
    const std::vector<int> triad = Triad(song.chords[static_cast<std::size_t>(bar)]);
    const int root = song.key - 24 + triad[0];
    // Bass line.
    for (int e = 0; e < 8; ++e) {
      const char what = song.bass[static_cast<std::size_t>(e)];
      int note = root;
      if (what == '.') continue;
      if (what == 'T') note = song.key - 24 + triad[1];
      if (what == 'F') note = song.key - 24 + triad[2];
      if (what == 'O') note = root + 12;
      Bass(c, barStart + e * eighth, eighth * 0.85, note, song.bassLevel);
    }
    // Chords, around the middle of the keyboard.
    for (int e = 0; e < 8; ++e) {
      const char what = song.stabs[static_cast<std::size_t>(e)];
      if (what == '.') continue;
      const double length = what == 'P' ? (8 - e) * eighth : eighth * 0.5;
      for (int t : triad) Pad(c, barStart + e * eighth, length, song.key - 12 + t, song.padLevel);
    }
    // Drums.
    const std::string& snare = bar == bars - 1 ? song.lastBarSnare : song.snare;
    for (int s = 0; s < 16; ++s) {
      const double at = barStart + s * sixteenth;
      const auto i = static_cast<std::size_t>(s);
      if (song.kick[i] != '.') Kick(c, at, song.kickLevel);
      if (snare[i] != '.') Snare(c, at, song.snareLevel * (snare[i] == 'a' ? 1.0 : 0.7), noise);
      if (song.hat[i] == 'x') Hat(c, at, song.hatLevel, 0.018, noise);
      if (song.hat[i] == 'a') Hat(c, at, song.hatLevel * 1.6, 0.018, noise);
      if (song.hat[i] == 'o') Hat(c, at, song.hatLevel * 1.2, 0.07, noise);
    }
  }

  Loop out;
  out.rate = rate;
  out.samples = std::move(c.samples());
  double most = 0.0;
  for (double v : out.samples) most = std::max(most, std::fabs(v));
  if (most > 0.0)
    for (double& v : out.samples) v *= 0.7 / most;
  return out;
}

}  // namespace

Loop MenuLoop(int rate) {
  Song s;
  s.bpm = 116;
  s.key = 72;  // C major, the bell around C5
  s.phrases = {
      "5 . 3 5 6 5 3 .   6 . 1' 6 5 3 1 .",   "4 . 6 1' 6 4 2 .   5 . 7 2' 1' 7 5 -",
      "5 . 3 5 6 5 3 .   1' . 2' 3' 2' 1' 6 .", "2 . 4 6 4 2 7, .   5 . 6 7 2' 7 5 -",
      "6 . 6 1' 4' 3' 1' .   2' . 2' 7 5 . 5 6", "7 . 5 3 5 7 3' .   1' - 6 . 3 . 6 7",
      "1' . 6 4 2 4 6 1'   7 - 5 . 2' . 7 .",   "1' . 5 3 1 3 5 .   1 - - - . . 3 4",
  };
  s.chords = {1, 6, 4, 5, 1, 6, 2, 5, 4, 5, 3, 6, 2, 5, 1, 1};
  s.bass = "R..RF.O.";
  s.stabs = "P.......";
  s.kick = "x.......x.......";
  s.snare = "....x.......x...";
  s.hat = "x.x.x.x.x.x.x.o.";
  s.lastBarSnare = "....x.......x.xa";
  s.lead = Bell;
  s.leadLevel = 0.32;
  s.bassLevel = 0.34;
  s.padLevel = 0.035;
  s.kickLevel = 0.5;
  s.snareLevel = 0.16;
  s.hatLevel = 0.085;
  return Render(s, rate);
}

Loop PenCatchLoop(int rate) {
  Song s;
  s.bpm = 144;
  s.key = 67;  // G major
  s.phrases = {
      "3 5 1' 5 3 5 1' 2'   7 . 5 . 2' . 7 5",   "6 . 1' 3' 1' 6 3 .   4 6 1' 4' 3' 1' 6 .",
      "3 5 1' 5 3 5 1' 3'   2' . 7 . 5 7 2' .",  "1' . 6 4 6 1' 4' .   2' . 1' 7 5 - 5 7",
      "1' . 3' 1' 6 . 3 6   1' . 4' 1' 6 . 4 6", "5 . 1' 5 3 . 1 3   5 7 2' 5' 4' 2' 7 .",
      "6 1' 3' 6' 5' 3' 1' 6   4 6 1' 4' 3' 1' 6 4", "5 . 5 . 7 . 7 .   2' - 7 - 5 . 7, 2",
  };
  s.chords = {1, 5, 6, 4, 1, 5, 4, 5, 6, 4, 1, 5, 6, 4, 5, 5};
  s.bass = "RRORFROR";
  s.stabs = ".x.x.x.x";
  s.kick = "x...x...x...x...";
  s.snare = "....a.......a...";
  s.hat = "x.o.x.o.x.o.x.oa";
  s.lastBarSnare = "....a...x.x.xxaa";
  s.lead = PulseLead;
  s.leadLevel = 0.22;
  s.bassLevel = 0.32;
  s.padLevel = 0.03;
  s.kickLevel = 0.55;
  s.snareLevel = 0.22;
  s.hatLevel = 0.08;
  return Render(s, rate);
}

Loop CutFoodLoop(int rate) {
  Song s;
  s.bpm = 124;
  s.key = 77;  // F major, the marimba around F5
  s.phrases = {
      "1 . 3 . 5 . 3 5   6 . 4 . 1' . 6 .",   "7, . 2 . 5 . 4 2   3 . 1 . 5 . . .",
      "6 . 1' . 3' . 1' 6   4 . 6 . 2' . 1' 6", "5 . 7 2' 5 . 7 2'   1' . 5 . 3 . 1 .",
      "4 6 1' 6 4 6 1' 4'   3' . 7 . 5 . 3 5", "2 4 6 4 2 4 6 2'   7 . 5 . 2 . 4 5",
      "3' . 1' 5 3 5 1' 3'   1' . 6 3 1 3 6 1'", "7 - 5 - 2' - 7 -   1' . 5 . 3 . 7, .",
  };
  s.chords = {1, 4, 5, 1, 6, 2, 5, 1, 4, 3, 2, 5, 1, 6, 5, 1};
  s.bass = "R.F.O.F.";
  s.stabs = ".x.x.x.x";
  s.kick = "x.......x.x.....";
  s.snare = "....a.......a...";
  s.hat = "axxxaxxxaxxxaxxx";
  s.lastBarSnare = "....a.......a.aa";
  s.lead = Marimba;
  s.leadLevel = 0.36;
  s.bassLevel = 0.34;
  s.padLevel = 0.04;
  s.kickLevel = 0.5;
  s.snareLevel = 0.18;
  s.hatLevel = 0.06;
  return Render(s, rate);
}

}  // namespace music
