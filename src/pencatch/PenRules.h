#pragma once
// The pen-catch rules that need no scene: which wave follows which, how hard
// and after how long a pen falls in a wave, and the draw of the next pen kind
// without repeating any of the last 20. The managers and the hand call these;
// every draw comes from the random source handed in, in a fixed order, so a
// seed replays the same game.
#include <vector>

namespace eng {
class Random;
}

namespace pen_rules {

inline constexpr int kFirstWaveLimit = 10;   // waves below it: the first delay range
inline constexpr int kSecondWaveLimit = 20;  // waves below it: the second delay range
inline constexpr int kWaveMax = 99;
inline constexpr int kForceWaveMax = 20;  // waves above it push like wave 20
inline constexpr float kForcePerWaveMin = 10.0f;
inline constexpr float kForcePerWaveMax = 25.0f;
inline constexpr float kLengthMin = 3.0f;
inline constexpr float kLengthMax = 3.5f;
inline constexpr int kHistoryLength = 20;  // a kind drawn stays out for this many draws

// Both ends included.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  bool operator==(const FloatRange& o) const { return min == o.min && max == o.max; }
};

// The hand's release-delay ranges, in seconds, by wave band.
struct DelayRanges {
  FloatRange belowFirstLimit{0.77f, 1.44f};
  FloatRange belowSecondLimit{0.88f, 2.7f};
  FloatRange fromSecondLimit{1.1f, 3.6f};
};

// The wave after a catch: one more, never above 99.
int NextWave(int wave);

// The downward force given to a released pen: [10 w, 25 w] with w the wave,
// capped at 20.
FloatRange FallForceRange(int wave);

// How long the hand holds the next pen: split at waves 10 and 20.
FloatRange ReleaseDelayRange(int wave, const DelayRanges& ranges = {});

// A kind in [0, kinds) that is not in the history (oldest first), which then
// takes it and drops its oldest beyond 20 entries. With too few kinds the
// history is kept shorter (kinds - 1) so that a fresh kind always exists.
int DrawPen(eng::Random& random, std::vector<int>& history, int kinds);

}  // namespace pen_rules
