/*
 * Keeps no state of its own: DrawPen changes only the random source and the history it is given.
 */
#include "pencatch/PenRules.h"

#include <algorithm>

#include "platform/engine/Random.h"

namespace pen_rules {

int NextWave(int wave) { return std::min(wave + 1, kWaveMax); }

FloatRange FallForceRange(int wave) {
  // Wave 25 counts as 20, giving 200 to 500.
  const float w = static_cast<float>(std::min(wave, kForceWaveMax));
  return {kForcePerWaveMin * w, kForcePerWaveMax * w};
}

FloatRange ReleaseDelayRange(int wave, const DelayRanges& ranges) {
  if (wave < kFirstWaveLimit) return ranges.belowFirstLimit;
  if (wave < kSecondWaveLimit) return ranges.belowSecondLimit;
  return ranges.fromSecondLimit;
}

int DrawPen(eng::Random& random, std::vector<int>& history, int kinds) {
  kinds = std::max(1, kinds);
  // 30 kinds keep 20 entries, 5 keep 4, and 1 keeps none and always draws 0. Trimming before the
  // draw matters: a history that held every kind would leave the loop below without an end.
  const int keep = std::min(kHistoryLength, kinds - 1);
  while (static_cast<int>(history.size()) > keep) history.erase(history.begin());
  int r;
  do {
    r = random.Range(0, kinds);
  } while (std::find(history.begin(), history.end(), r) != history.end());
  history.push_back(r);
  while (static_cast<int>(history.size()) > keep) history.erase(history.begin());
  return r;
}

}  // namespace pen_rules
