// The game's rules in tables: grading at every boundary in both modes, the
// score by difference, clamps, guests by best count, rounding of shares and
// the time bonus and penalty.
#include <gtest/gtest.h>

#include <vector>

#include "cutfood/CutFoodRules.h"

namespace {

using cutfood::GradeCut;

// The bands go by the size of the error, so 1 and -1 grade alike. Percent mode ends them at 1, 5
// and 10, equal pieces at 10, 20 and 30: an error of 10 is only GOOD in the first but still
// PERFECT in the second.
TEST(CutFoodRules, GradesEachModeAtItsBoundariesWithItsPoints) {
  struct Case {
    int error;
    bool percent;
    CutResultList grade;
    int points;
  };
  const std::vector<Case> cases{
      {0, true, CutResultList::PERFECT, 1000},    {1, true, CutResultList::PERFECT, 1000},
      {-1, true, CutResultList::PERFECT, 1000},   {2, true, CutResultList::EXCELLENT, 500},
      {-5, true, CutResultList::EXCELLENT, 500},  {6, true, CutResultList::GOOD, 300},
      {10, true, CutResultList::GOOD, 300},       {11, true, CutResultList::BAD, 50},
      {-40, true, CutResultList::BAD, 50},        {10, false, CutResultList::PERFECT, 1000},
      {11, false, CutResultList::EXCELLENT, 500}, {20, false, CutResultList::EXCELLENT, 500},
      {21, false, CutResultList::GOOD, 300},      {25, false, CutResultList::GOOD, 300},
      {30, false, CutResultList::GOOD, 300},      {31, false, CutResultList::BAD, 50},
  };
  for (const Case& c : cases) {
    // Every case fails on the same lines below, so the trace is what tells which one it was.
    SCOPED_TRACE(testing::Message() << "error " << c.error << (c.percent ? " percent" : " equal pieces"));
    EXPECT_EQ(GradeCut(c.error, c.percent), c.grade);
    EXPECT_EQ(cutfood::PointsOf(c.grade), c.points);
  }
  EXPECT_FLOAT_EQ(cutfood::FirstWaitOf(CutResultList::PERFECT), 0.7f);
  EXPECT_FLOAT_EQ(cutfood::FirstWaitOf(CutResultList::GOOD), 1.5f);
}

TEST(CutFoodRules, CalcScoreMirrorsTheTargetAcrossFiftyAndUsesTheTable) {
  struct Case {
    int target, result, score;
  };
  // A result on the other side of fifty is held against 100 minus the target: 60 against 40 counts
  // as 40 against 40, nothing off, 100 points. In 20 against 36 both lie below fifty, so the
  // target stays and 16 off gives 5.
  const std::vector<Case> cases{
      {30, 72, 70},  // 70 against 72
      {40, 61, 80},  // 60 against 61
      {50, 71, 0},   // 21 off
      {50, 50, 100}, {60, 40, 100}, {70, 65, 40}, {20, 36, 5}, {20, 37, 5}, {20, 41, 0},
      {50, 70, 5}, {50, 30, 5},  // 20 off either way: the table's last entry
      {50, 29, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cutfood::CalcScore(c.target, c.result), c.score) << c.target << " " << c.result;
}

TEST(CutFoodRules, CountsAndScoresAreClamped) {
  EXPECT_EQ(cutfood::ClampCutCount(99 + 1), 99);
  EXPECT_EQ(cutfood::ClampCutCount(250), 99);
  EXPECT_EQ(cutfood::ClampCutCount(98), 98);
  // The sum of 100500 stops at the ceiling instead of wrapping.
  EXPECT_EQ(cutfood::ClampScore(99500 + 1000), 99999);
  EXPECT_EQ(cutfood::ClampScore(-3), 0);
  EXPECT_EQ(cutfood::ClampScore(1234), 1234);
}

TEST(CutFoodRules, GuestsByBestPenCatchCount) {
  const std::vector<std::pair<int, int>> cases{{0, 3}, {3, 3}, {4, 6}, {6, 6}, {7, 9}, {99999, 9}};
  for (const auto& [level, guests] : cases) EXPECT_EQ(cutfood::GuestNumForHighLevel(level), guests) << level;
}

TEST(CutFoodRules, SharesRoundHalfToEvenAndFollowPieceOrder) {
  EXPECT_EQ(cutfood::SharePercent({1.0, 3.0}, 0), 25);
  EXPECT_EQ(cutfood::SharePercent({3.0, 1.0}, 0), 75);
  // Ties go to the even number so that two shares still add up to 100: 62.5 and 37.5 give 62 and
  // 38, where rounding halves up would give 63 and 38.
  EXPECT_EQ(cutfood::SharePercent({62.5, 37.5}, 0), 62);
  EXPECT_EQ(cutfood::SharePercent({63.5, 36.5}, 0), 64);
  EXPECT_EQ(cutfood::SharePercent({63.5, 36.5}, 1), 36);
  EXPECT_EQ(cutfood::SharePercent({0.0, 0.0}, 0), 0);  // no volume, no share
  // An index past the last piece yields zero.
  EXPECT_EQ(cutfood::SharePercent({1.0}, 4), 0);
  EXPECT_EQ(cutfood::RoundHalfToEven(0.5), 0);
  EXPECT_EQ(cutfood::RoundHalfToEven(1.5), 2);
  // The result agrees with adding up each piece's distance from the even share of 25: 0 + 0 + 0 +
  // 5 + 20, the surplus fifth piece included.
  EXPECT_EQ(cutfood::EqualPiecesError({25, 25, 25, 20, 5}, 4), 25);
  EXPECT_EQ(cutfood::EqualPiecesError({34, 33, 33}, 3), 1);
}

TEST(CutFoodRules, ExactCutsGainTimeUpToTheLimitOthersLoseTheirError) {
  struct Case {
    float before;
    int error;
    float after, bonus, penalty;
  };
  // An exact cut earns up to 10 seconds, and the bonus reported is what was really added: from 125
  // only 5 fit under 130. A penalty has no floor, so 5 seconds less 10 gives -5.
  const std::vector<Case> cases{
      {125.0f, 0, 130.0f, 5.0f, 0.0f},  {130.0f, 0, 130.0f, 0.0f, 0.0f}, {100.0f, 0, 110.0f, 10.0f, 0.0f},
      {100.0f, 1, 99.0f, 0.0f, 1.0f},   {100.0f, -3, 97.0f, 0.0f, 3.0f}, {5.0f, 10, -5.0f, 0.0f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " s, error " << c.error);
    const cutfood::TimeChange t = cutfood::ApplyCutTime(c.before, 130.0f, c.error);
    EXPECT_FLOAT_EQ(t.limitTime, c.after);
    EXPECT_FLOAT_EQ(t.addPerfectTime, c.bonus);
    EXPECT_FLOAT_EQ(t.minusPercentTime, c.penalty);
  }
}

}  // namespace
