/*
 * Keeps the state of one game from the first guest to the result screen. Init sizes the per-guest
 * records and the one-player time arrays and must run first; GameStart follows a frame later.
 * BankCut files each graded cut under NowStageNo and moves on to the next guest, while
 * MinusSingleLimitTime changes the clock and starts the fading of the gauge bands. Time-up and HP
 * endings pass through GameEnd, which latches isGameEnd, and from then on BankCut refuses cuts.
 */
#include "cutfood/CutFoodGameManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "cutfood/ResultManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/geometry/MeshMeasure.h"
#include "save/GameSaveData.h"

void CutFoodGameManager::Init() {
  GuestNum = cutfood::GuestNumForHighLevel(GameSaveData::GetHighLevel());
  NowStageNo = 0;
  const auto n = static_cast<std::size_t>(GuestNum);
  CutResultType.assign(n, CutResultList::PERFECT);
  SaveGuestNo.assign(n, 0);
  SaveTargetPercent.assign(n, 0);
  SaveResultPercent.assign(n, 0);
  SaveDivideNum.assign(n, 0);
  SaveErrorPercent.assign(n, 0);
  SaveCutOutcome.assign(n, cutfood::CutOutcome{});
  maxLimitTime = SINGLE_TIME_LIMIT;
  // ValidPlayer checks against the length of limitTime, so the arrays below must match it. Before
  // Init it is empty: the time getters give 0 and both limit checks report time up.
  limitTime.assign(1, 0.0f);
  addPerfectTime.assign(1, 0.0f);
  minusPercentTime.assign(1, 0.0f);
  playerCutCount.assign(1, 0);
  limitTime[0] = SINGLE_TIME_LIMIT;
  StartSequence(_OpenGameDirection());
}

void CutFoodGameManager::OpenGameDirection() { StartSequence(_OpenGameDirection()); }

eng::Sequence CutFoodGameManager::_OpenGameDirection() {
  co_await eng::NextFrame();
  GameStart();
}

eng::Sequence CutFoodGameManager::_StartDirection() {
  co_await eng::NextFrame();
  co_await eng::WaitSeconds(5.0f);
  GameStart();
}

// The HUD's cut-point markers are hidden here once the HUD exists.
void CutFoodGameManager::GameStart() { isGameStart = true; }

void CutFoodGameManager::GameEnd() {
  if (isGameEnd) return;
  // Latched at once, not after the wait, so time and HP running out together still start one end
  // sequence.
  isGameEnd = true;
  ++endSequenceStarts;
  StartSequence(_GameEnd());
}

eng::Sequence CutFoodGameManager::_GameEnd() {
  co_await eng::WaitSeconds(1.0f);
  if (auto* result = ResultManager::Instance()) result->Show();
}

void CutFoodGameManager::TimeUpEnd() {
  if (isGameEnd) return;
  eng::Log::Info("TimeUpEnd");
  GameEnd();
}

void CutFoodGameManager::HpEnd() {
  if (isGameEnd) return;
  eng::Log::Info("HpEnd");
  GameEnd();
}

bool CutFoodGameManager::BankCut(const cutfood::CutOutcome& _outcome, int _targetPercentShown) {
  const auto stage = static_cast<std::size_t>(NowStageNo);
  // NowStageNo is both the index of this cut and the number of cuts banked: with three guests, a
  // fourth call finds 3 >= 3 and is refused.
  if (isGameEnd || stage >= CutResultType.size()) {
    eng::Log::Warning(fmt::format("CutFoodGameManager: a cut of guest {} came after the game", NowStageNo + 1));
    return false;
  }
  AddScore(0, _outcome.points);
  CutResultType[stage] = _outcome.grade;
  SaveTargetPercent[stage] = _targetPercentShown;
  SaveResultPercent[stage] = _outcome.isTargetPercent ? _outcome.resultPercent : 0;
  SaveCutOutcome[stage] = _outcome;
  if (stage < SaveDivideNum.size()) SaveDivideNum[stage] = _outcome.isTargetPercent ? 0 : _outcome.askedPieces;
  if (stage < SaveErrorPercent.size()) SaveErrorPercent[stage] = _outcome.error;
  const std::string asked = _outcome.isTargetPercent ? std::to_string(_outcome.askedPercent)
                                                     : fmt::format("pieces:{}", _outcome.askedPieces);
  const std::string cut = _outcome.isTargetPercent ? std::to_string(_outcome.resultPercent)
                                                   : fmt::format("pieces:{}", _outcome.piecePercents.size());
  eng::Log::Info(fmt::format("cut: guest {} kind {} asked {} cut {} grade {} points {} error {}", NowStageNo + 1,
                             SaveGuestNo[stage], asked, cut, cutfood::GradeName(_outcome.grade), _outcome.points,
                             _outcome.error));
  // Moved on last, as the records and the log above use the old value. Serving the last guest does
  // not end the game here; that takes a call to GameEnd.
  NowStageNo += 1;
  return true;
}

// Only player 0 plays; other numbers log and are ignored rather than read
// past the one-entry arrays.
bool CutFoodGameManager::ValidPlayer(int _playerNo) const {
  if (_playerNo >= 0 && static_cast<std::size_t>(_playerNo) < limitTime.size()) return true;
  eng::Log::Warning("CutFoodGameManager: no player " + std::to_string(_playerNo));
  return false;
}

void CutFoodGameManager::MinusSingleLimitTime(int _playerNo, int _minusValue) {
  if (!ValidPlayer(_playerNo)) return;
  const auto p = static_cast<std::size_t>(_playerNo);
  const cutfood::TimeChange t = cutfood::ApplyCutTime(limitTime[p], maxLimitTime, _minusValue);
  // The clock jumps at once; the band stored below only shows the change on the gauge and fades on
  // its own.
  limitTime[p] = t.limitTime;
  if (t.perfectBonus) {
    addPerfectTime[p] = t.addPerfectTime;
    StartSequence(_AddPerfectZeroDirection(_playerNo));
  } else {
    minusPercentTime[p] = t.minusPercentTime;
    StartSequence(_MinusPercentZeroDirection(_playerNo));
  }
}

// The fresh bonus and penalty bands stay a second, then shrink at 10 s a second.
eng::Sequence CutFoodGameManager::_AddPerfectZeroDirection(int _playerNo) {
  co_await eng::WaitSeconds(1.0f);
  const auto p = static_cast<std::size_t>(_playerNo);
  while (addPerfectTime[p] > 0.0f) {
    // A band of 5 is gone half a second after the wait. The frame time is the scaled one, so
    // stopped game time also holds the fade.
    addPerfectTime[p] -= 10.0f * engine().clock().deltaTime();
    if (addPerfectTime[p] <= 0.0f) break;
    co_await eng::NextFrame();
  }
  addPerfectTime[p] = 0.0f;
}

eng::Sequence CutFoodGameManager::_MinusPercentZeroDirection(int _playerNo) {
  co_await eng::WaitSeconds(1.0f);
  const auto p = static_cast<std::size_t>(_playerNo);
  while (minusPercentTime[p] > 0.0f) {
    minusPercentTime[p] -= 10.0f * engine().clock().deltaTime();
    if (minusPercentTime[p] <= 0.0f) break;
    co_await eng::NextFrame();
  }
  minusPercentTime[p] = 0.0f;
}

void CutFoodGameManager::RunDownLimitTime(int _playerNo, float _seconds) {
  // Not floored: the time may drop below 0, which the limit checks count as up and the gauge
  // getters raise to 0.
  if (ValidPlayer(_playerNo)) limitTime[static_cast<std::size_t>(_playerNo)] -= _seconds;
}

float CutFoodGameManager::GetLimitTime(int _playerNo) const {
  return ValidPlayer(_playerNo) ? limitTime[static_cast<std::size_t>(_playerNo)] : 0.0f;
}

bool CutFoodGameManager::CheckTimeLimit(int _playerNo) const { return GetLimitTime(_playerNo) <= 0.0f; }

bool CutFoodGameManager::CheckAllTimeLimit() const {
  for (std::size_t p = 0; p < limitTime.size(); ++p) {
    if (limitTime[p] > 0.0f) return false;
    // A cut begun in time may finish with the clock at zero. The function is tested first because
    // calling an empty std::function throws.
    if (isPlayerCutting && isPlayerCutting(static_cast<int>(p))) return false;
  }
  return true;
}

float CutFoodGameManager::GetAddPerfectTime(int _playerNo) const {
  return ValidPlayer(_playerNo) ? addPerfectTime[static_cast<std::size_t>(_playerNo)] : 0.0f;
}
float CutFoodGameManager::GetMinusPercentTime(int _playerNo) const {
  return ValidPlayer(_playerNo) ? minusPercentTime[static_cast<std::size_t>(_playerNo)] : 0.0f;
}

// The gaps between the three values are the bands. With 30 of 60 left, a bonus of 6 gives green
// 0.4 and blue 0.5, and a penalty of 6 gives orange 0.6. They are floored at 0 but not capped at
// 1.
float CutFoodGameManager::GetGreenValue(int _playerNo) const {
  return std::max(0.0f, (GetLimitTime(_playerNo) - GetAddPerfectTime(_playerNo)) / maxLimitTime);
}
float CutFoodGameManager::GetBlueValue(int _playerNo) const {
  return std::max(0.0f, GetLimitTime(_playerNo) / maxLimitTime);
}
float CutFoodGameManager::GetOrangeValue(int _playerNo) const {
  return std::max(0.0f, (GetLimitTime(_playerNo) + GetMinusPercentTime(_playerNo)) / maxLimitTime);
}

int CutFoodGameManager::GetCutCount(int _playerNo) const {
  return ValidPlayer(_playerNo) ? playerCutCount[static_cast<std::size_t>(_playerNo)] : 0;
}
void CutFoodGameManager::SetCutCount(int _playerNo, int _cnt) {
  if (ValidPlayer(_playerNo)) playerCutCount[static_cast<std::size_t>(_playerNo)] = cutfood::ClampCutCount(_cnt);
}
void CutFoodGameManager::AddCutCount(int _playerNo, int _addCnt) {
  // Checked first so a bad number logs one warning, not one from each call inside.
  if (ValidPlayer(_playerNo)) SetCutCount(_playerNo, GetCutCount(_playerNo) + _addCnt);
}

// The score has four slots (one per possible player) from creation on.
int CutFoodGameManager::GetScore(int _playerNo) {
  if (_playerNo < 0 || _playerNo >= static_cast<int>(playerScore.size())) return 0;
  auto& s = playerScore[static_cast<std::size_t>(_playerNo)];
  // The clamped value is written back, which is why this getter is not const.
  s = cutfood::ClampScore(s);
  return s;
}
void CutFoodGameManager::SetScore(int _playerNo, int _score) {
  if (_playerNo < 0 || _playerNo >= static_cast<int>(playerScore.size())) return;
  playerScore[static_cast<std::size_t>(_playerNo)] = cutfood::ClampScore(_score);
}
void CutFoodGameManager::AddScore(int _playerNo, int _addScore) {
  if (_playerNo < 0 || _playerNo >= static_cast<int>(playerScore.size())) return;
  // Summed in 64 bits so a huge addition cannot wrap before the clamp.
  const long long sum = static_cast<long long>(playerScore[static_cast<std::size_t>(_playerNo)]) + _addScore;
  // Far sums are pulled to one below 0 or one above SCORE_MAX, so they fit an int and ClampScore
  // still decides the stored value.
  SetScore(_playerNo, static_cast<int>(std::clamp(sum, -1LL, static_cast<long long>(cutfood::SCORE_MAX) + 1)));
}

float CutFoodGameManager::SignedVolumeOfTriangle(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3) {
  const float v321 = p3.x * p2.y * p1.z;
  const float v231 = p2.x * p3.y * p1.z;
  const float v312 = p3.x * p1.y * p2.z;
  const float v132 = p1.x * p3.y * p2.z;
  const float v213 = p2.x * p1.y * p3.z;
  const float v123 = p1.x * p2.y * p3.z;
  // One sixth of the triple product p1 . (p2 x p3), the signed volume of the tetrahedron between
  // the origin and the triangle. The unit points on x, y and z give 1/6, and swapping two corners
  // flips the sign.
  return (1.0f / 6.0f) * (-v321 + v231 + v312 - v132 - v213 + v123);
}

// Summed in double by the geometry library, so the pieces of a cut add up to
// the whole; an incomplete last triangle of a broken index list is skipped.
double CutFoodGameManager::VolumeOfMesh(const eng::MeshData* mesh) {
  if (!mesh) return 0.0;
  // The sign follows the winding of the triangles, so it is dropped only from the finished total.
  return std::abs(eng::MeshVolume(*mesh));
}
