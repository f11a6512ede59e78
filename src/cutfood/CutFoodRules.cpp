/*
 * Turns the measurements of a cut into a verdict: volumes become whole-percent shares, shares
 * become an error, and the error picks a grade from which the points and the first wait follow.
 * The two functions that build a CutOutcome chain these steps, so a caller reads every result from
 * one value. Nothing here keeps state between calls, and the same input gives the same answer.
 */
#include "cutfood/CutFoodRules.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace cutfood {

// Limits are inclusive, and the equal-pieces limits are wider because that error is a sum over
// several pieces. Shares of 40, 33 and 27 for three pieces miss by 7 + 0 + 6 = 13, which is
// EXCELLENT here but would be BAD as a percent error.
CutResultList GradeCut(int error, bool isTargetPercent) {
  const int e = std::abs(error);
  if (isTargetPercent) {
    if (e <= 1) return CutResultList::PERFECT;
    if (e <= 5) return CutResultList::EXCELLENT;
    if (e <= 10) return CutResultList::GOOD;
    return CutResultList::BAD;
  }
  if (e <= 10) return CutResultList::PERFECT;
  if (e <= 20) return CutResultList::EXCELLENT;
  if (e <= 30) return CutResultList::GOOD;
  return CutResultList::BAD;
}

int PointsOf(CutResultList grade) {
  switch (grade) {
    case CutResultList::PERFECT: return 1000;
    case CutResultList::EXCELLENT: return 500;
    case CutResultList::GOOD: return 300;
    case CutResultList::BAD: return 50;
  }
  // Reached only by a value that matches no case above; it earns nothing.
  return 0;
}

float FirstWaitOf(CutResultList grade) { return grade == CutResultList::PERFECT ? 0.7f : 1.5f; }

int DiffPercentScore(int difference) {
  static constexpr std::array<int, 21> kScore{100, 80, 70, 60, 50, 40, 30, 30, 20, 20, 20,
                                              10,  10, 10, 10, 10, 5,  5,  5,  5,  5};
  const int d = std::abs(difference);
  return d < static_cast<int>(kScore.size()) ? kScore[static_cast<std::size_t>(d)] : 0;
}

int TakeTargetSide(int targetPercent, int sharePercent) {
  // Exactly 50 lies on neither side, so a target or share of 50 is never mirrored: target 50 with
  // share 72 stays 72.
  const bool otherSide = (sharePercent > 50 && targetPercent < 50) || (sharePercent < 50 && targetPercent > 50);
  return otherSide ? 100 - sharePercent : sharePercent;
}

// Comparing the mirrored target with the share is comparing the target with
// the mirrored share.
int CalcScore(int targetPercent, int resultPercent) {
  // Target 30 and share 72: the share becomes 28, the difference is 2 and the score 70.
  return DiffPercentScore(targetPercent - TakeTargetSide(targetPercent, resultPercent));
}

CutOutcome GradePercentCut(int askedPercent, int firstPiecePercent) {
  CutOutcome o;
  o.isTargetPercent = true;
  o.askedPercent = askedPercent;
  o.resultPercent = TakeTargetSide(askedPercent, firstPiecePercent);
  o.error = o.resultPercent - askedPercent;
  o.grade = o.reaction = GradeCut(o.error, true);
  o.firstWait = FirstWaitOf(o.reaction);
  o.points = PointsOf(o.grade);
  return o;
}

CutOutcome GradeEqualPiecesCut(int askedPieces, const std::vector<int>& piecePercents) {
  CutOutcome o;
  o.isTargetPercent = false;
  o.askedPieces = askedPieces;
  o.piecePercents = piecePercents;
  o.error = EqualPiecesError(piecePercents, askedPieces);
  o.grade = o.reaction = GradeCut(o.error, false);
  // Overrides the reaction only. Four pieces asked and 25, 25, 25, 24, 1 cut give error 25: the
  // grade stays GOOD with 300 points, but the guest reacts with BAD and the first wait is 1.5.
  if (static_cast<int>(piecePercents.size()) > askedPieces) o.reaction = CutResultList::BAD;
  o.firstWait = FirstWaitOf(o.reaction);
  o.points = PointsOf(o.grade);
  return o;
}

const char* GradeName(CutResultList grade) {
  static constexpr const char* kNames[] = {"PERFECT", "EXCELLENT", "GOOD", "BAD"};
  // The unsigned cast turns a negative value into a huge one, so the single bound below catches
  // both ends.
  const auto g = static_cast<std::size_t>(grade);
  return g < 4 ? kNames[g] : "BAD";
}

int ClampCutCount(int count) { return count >= CUT_COUNT_STOP + 1 ? CUT_COUNT_STOP : count; }

int ClampScore(int score) { return score > SCORE_MAX ? SCORE_MAX : (score < 0 ? 0 : score); }

int GuestNumForHighLevel(int highLevel) {
  if (highLevel <= 3) return 3;
  if (highLevel <= 6) return 6;
  return 9;
}

int RoundHalfToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

int SharePercent(const std::vector<double>& volumes, std::size_t index) {
  double total = 0.0;
  for (const double v : volumes) total += v;
  // Written as a negated test so that a NaN total is refused along with zero and negative ones.
  if (!(total > 0.0) || index >= volumes.size()) return 0;
  // Each share is rounded by itself, so shares need not add up to 100: three equal volumes give 33
  // each.
  return RoundHalfToEven(volumes[index] * 100.0 / total);
}

int EqualPiecesError(const std::vector<int>& percents, int divideNum) {
  // Whole-number division: three pieces compare against 33, so 33, 33, 33 counts as error 0.
  const int equal = divideNum > 0 ? 100 / divideNum : 0;
  int error = 0;
  for (const int p : percents) error += std::abs(equal - p);
  return error;
}

TimeChange ApplyCutTime(float limitTime, float maxLimitTime, int error) {
  TimeChange t;
  const int v = std::abs(error);
  if (v != 0) {
    t.limitTime = limitTime - static_cast<float>(v);
    t.minusPercentTime = static_cast<float>(v);
    return t;
  }
  t.perfectBonus = true;
  t.limitTime = limitTime + PERFECT_ADD_TIME;
  t.addPerfectTime = PERFECT_ADD_TIME;
  if (t.limitTime > maxLimitTime) {
    // Cuts the shown bonus down to what was really added: limit 125 with maximum 130 reaches 135,
    // so the bonus shrinks from 10 to 5 and the limit becomes 130.
    t.addPerfectTime -= t.limitTime - maxLimitTime;
    t.limitTime = maxLimitTime;
  }
  return t;
}

}  // namespace cutfood
