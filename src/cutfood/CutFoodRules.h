#pragma once
// The cut-food game's rules as plain functions: grading, points, the score by
// difference, clamps, the guest count and the share of a piece. The managers
// call these; tests check them without a scene.
#include <vector>

#include "cutfood/CutResultList.h"

namespace cutfood {

inline constexpr float SINGLE_TIME_LIMIT = 130.0f;
inline constexpr float PERFECT_ADD_TIME = 10.0f;
inline constexpr int CUT_COUNT_STOP = 99;
inline constexpr int SCORE_MAX = 99999;

// Percent mode: the error is result - target. Equal-pieces mode: the summed
// distance of every piece from an equal share. The sign does not matter.
CutResultList GradeCut(int error, bool isTargetPercent);
// Points a grade adds to the score: 1000, 500, 300, 50.
int PointsOf(CutResultList grade);
// The first wait of the cut sequence: a perfect cut moves on sooner.
float FirstWaitOf(CutResultList grade);

// The piece a guest is given: the share on the target's side of 50 (a cut
// that leaves 72% when 30% was asked hands over the other piece, 28%).
int TakeTargetSide(int targetPercent, int sharePercent);

// Everything that follows from one graded cut, worked out once: the guest's
// reaction, the stored grade, the sequence's first wait and the points.
struct CutOutcome {
  bool isTargetPercent = true;
  int askedPercent = 0;           // percent mode: the share asked for
  int askedPieces = 0;            // equal pieces: the number asked for
  int resultPercent = 0;          // percent mode: the share handed over (after TakeTargetSide)
  std::vector<int> piecePercents; // equal pieces: every piece's share
  int error = 0;                  // percent mode: result - asked; equal pieces: summed distance
  CutResultList reaction = CutResultList::BAD;  // what the guest shows
  CutResultList grade = CutResultList::BAD;     // what is stored and paid
  float firstWait = 1.5f;
  int points = 0;
};
// A percent cut whose first piece holds `firstPiecePercent`.
CutOutcome GradePercentCut(int askedPercent, int firstPiecePercent);
// An equal-pieces cut; more pieces than asked upsets the guest, while the
// stored grade and points follow the error alone.
CutOutcome GradeEqualPiecesCut(int askedPieces, const std::vector<int>& piecePercents);
// "PERFECT", "EXCELLENT", "GOOD", "BAD".
const char* GradeName(CutResultList grade);

// The score by difference, with the target mirrored when the result lies on
// the other side of 50; 0 from a difference of 21 on.
int CalcScore(int targetPercent, int resultPercent);
// Points by absolute difference 0 to 20.
int DiffPercentScore(int difference);

int ClampCutCount(int count);  // 100 or more becomes 99
int ClampScore(int score);      // into 0 ... 99999

// 3 guests up to a best pen-catch count of 3, 6 up to 6, 9 from 7 on.
int GuestNumForHighLevel(int highLevel);

// The nearest whole number; an exact half goes to the even neighbour.
int RoundHalfToEven(double value);
// The share of piece `index` in percent of all volumes, rounded half to even;
// 0 when the volumes add up to nothing.
int SharePercent(const std::vector<double>& volumes, std::size_t index);
// Summed |100 / pieces - percent| over the pieces' percents.
int EqualPiecesError(const std::vector<int>& percents, int divideNum);

// The time limit after a cut with absolute error `error`, with the bonus or
// penalty still to show on the gauge.
struct TimeChange {
  float limitTime = 0.0f;
  float addPerfectTime = 0.0f;     // set when the error is 0
  float minusPercentTime = 0.0f;   // set otherwise
  bool perfectBonus = false;
};
TimeChange ApplyCutTime(float limitTime, float maxLimitTime, int error);

}  // namespace cutfood
