// The pen and wave rules as plain functions, without a game around them.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "pencatch/PenRules.h"
#include "platform/engine/Random.h"

namespace {

using pen_rules::FloatRange;

struct WaveCase {
  int wave;
  int next;
  FloatRange force;
  FloatRange delay;
};

class PenRuleFunctionsWaves : public ::testing::TestWithParam<WaveCase> {};

TEST_P(PenRuleFunctionsWaves, NextWaveForceAndDelay) {
  const WaveCase& c = GetParam();
  EXPECT_EQ(pen_rules::NextWave(c.wave), c.next);
  EXPECT_EQ(pen_rules::FallForceRange(c.wave), c.force);
  EXPECT_EQ(pen_rules::ReleaseDelayRange(c.wave), c.delay);
}

// The rows sit on both sides of each change. Force runs from 10 to 25 times the wave, so wave 9
// gives 90 to 225, and stops growing at wave 20 with 200 to 500. The delay band changes at waves
// 10 and 20, and the next wave stops at 99.
INSTANTIATE_TEST_SUITE_P(Table, PenRuleFunctionsWaves,
                         ::testing::Values(WaveCase{1, 2, {10.0f, 25.0f}, {0.77f, 1.44f}},
                                           WaveCase{9, 10, {90.0f, 225.0f}, {0.77f, 1.44f}},
                                           WaveCase{10, 11, {100.0f, 250.0f}, {0.88f, 2.7f}},
                                           WaveCase{19, 20, {190.0f, 475.0f}, {0.88f, 2.7f}},
                                           WaveCase{20, 21, {200.0f, 500.0f}, {1.1f, 3.6f}},
                                           WaveCase{60, 61, {200.0f, 500.0f}, {1.1f, 3.6f}},
                                           WaveCase{98, 99, {200.0f, 500.0f}, {1.1f, 3.6f}},
                                           WaveCase{99, 99, {200.0f, 500.0f}, {1.1f, 3.6f}}));

TEST(PenRuleFunctions, TheDelayBandsFollowTheHandsSettings) {
  // Three ranges that cannot be mistaken for the defaults, so a result shows which band was picked
  // and that the argument was used.
  const pen_rules::DelayRanges tuned{{1.0f, 2.0f}, {3.0f, 4.0f}, {5.0f, 6.0f}};
  EXPECT_EQ(pen_rules::ReleaseDelayRange(9, tuned), (FloatRange{1.0f, 2.0f}));
  EXPECT_EQ(pen_rules::ReleaseDelayRange(10, tuned), (FloatRange{3.0f, 4.0f}));
  EXPECT_EQ(pen_rules::ReleaseDelayRange(20, tuned), (FloatRange{5.0f, 6.0f}));
}

TEST(PenRuleFunctions, AKindComesBackAtTheEarliestTwentyOneDrawsLater) {
  eng::Random random(7);
  std::vector<int> history;
  std::vector<int> drawn;
  for (int i = 0; i < 500; ++i) {
    drawn.push_back(pen_rules::DrawPen(random, history, 30));
    ASSERT_LE(history.size(), 20u);
    ASSERT_EQ(history.back(), drawn.back());
  }
  std::set<int> kinds(drawn.begin(), drawn.end());
  EXPECT_EQ(kinds.size(), 30u) << "every kind turns up";
  // Each window is 21 draws in a row, and a set of 21 means no kind repeats within it. With 500
  // draws the start k runs from 0 to 479.
  for (std::size_t k = 0; k + 20 < drawn.size(); ++k) {
    const std::set<int> window(drawn.begin() + static_cast<long>(k), drawn.begin() + static_cast<long>(k) + 21);
    ASSERT_EQ(window.size(), 21u) << "draws " << k << " to " << k + 20;
  }
}

TEST(PenRuleFunctions, TheDrawAvoidsAHistoryItInherits) {
  // A history carried over from the last game: none of its kinds comes first.
  std::vector<int> carried;
  // Kinds 0 to 19 are taken, which leaves only 20 to 29 for the first draw. Fifty seeds are tried
  // because a single draw could land there by luck.
  for (int i = 0; i < 20; ++i) carried.push_back(i);
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    eng::Random random(seed);
    std::vector<int> history = carried;
    const int first = pen_rules::DrawPen(random, history, 30);
    EXPECT_GE(first, 20) << "seed " << seed;
    EXPECT_LT(first, 30);
    EXPECT_EQ(history.size(), 20u);
    // The new kind goes in at the back and the history is cut to 20 again, so kind 0 drops out and
    // 1 is now in front.
    EXPECT_EQ(history.front(), 1) << "the oldest made way";
  }
}

TEST(PenRuleFunctions, TheSameSeedAndHistoryDrawTheSamePens) {
  eng::Random a(11), b(11);
  std::vector<int> ha = {3, 4, 5}, hb = ha;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(pen_rules::DrawPen(a, ha, 30), pen_rules::DrawPen(b, hb, 30));
  // The draw changes the history it is given, so equal results need equal histories as well as
  // equal seeds, and both must still match after 100 draws.
  EXPECT_EQ(ha, hb);
}

TEST(PenRuleFunctions, FewKindsKeepAShorterHistorySoTheDrawEnds) {
  eng::Random random(3);
  // All five kinds are already in this history, so avoiding every entry would leave nothing to
  // draw. Keeping at most 4 entries leaves at least one kind free.
  std::vector<int> history = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int i = 0; i < 50; ++i) {
    const int kind = pen_rules::DrawPen(random, history, 5);
    ASSERT_GE(kind, 0);
    ASSERT_LT(kind, 5);
    ASSERT_LE(history.size(), 4u);
  }
  std::vector<int> none;
  // With zero kinds the 0 is only a fallback result, not the number of an existing pen.
  EXPECT_EQ(pen_rules::DrawPen(random, none, 0), 0) << "no kinds at all still ends";
}

}  // namespace
