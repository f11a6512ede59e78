#pragma once
// One cut-food game: how many guests come, who is being served, the grade,
// target and result of every guest so far, the time limit with its bonus and
// penalty on the gauge, the cut count and the score. The grading itself is
// in CutFoodRules; the cut sequence of the guests applies it.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "cutfood/CutFoodRules.h"
#include "core/SingletonCustom.h"
#include "platform/geometry/MeshData.h"

class CutFoodGameManager : public SingletonCustom<CutFoodGameManager> {
 public:
  using CutResultList = ::CutResultList;

  static constexpr float SINGLE_TIME_LIMIT = cutfood::SINGLE_TIME_LIMIT;
  static constexpr float PERFECT_ADD_TIME = cutfood::PERFECT_ADD_TIME;
  static constexpr int CUT_COUNT_STOP = cutfood::CUT_COUNT_STOP;

  // Per-guest records, read and written by the guests' cut sequence and read
  // by the HUD and the result screen.
  int GuestNum = 0;
  int NowStageNo = 0;
  std::vector<CutResultList> CutResultType;
  std::vector<int> SaveGuestNo;
  std::vector<int> SaveTargetPercent;
  std::vector<int> SaveResultPercent;
  // The pieces each guest asked for (0 for a share in percent) and the error
  // of the cut that served them, for the result screen's rows.
  std::vector<int> SaveDivideNum;
  std::vector<int> SaveErrorPercent;
  // The whole outcome of each served guest's cut, in order of serving; the
  // first NowStageNo entries are real.
  std::vector<cutfood::CutOutcome> SaveCutOutcome;

  // Whether a player is in the middle of a cut (the knife's split sequence);
  // the knife player sets this when it exists. Empty: nobody is cutting.
  std::function<bool(int)> isPlayerCutting;

  bool IsGameStart() const { return isGameStart; }
  bool IsGameEnd() const { return isGameEnd; }

  // Prepares a game from the saved best pen-catch count and starts it one frame later.
  void Init();
  void OpenGameDirection();
  void UpdateMethod() {}
  void GameStart();
  // Ends the game once; the result screen follows one second later.
  void GameEnd();
  void TimeUpEnd();
  void HpEnd();

  void MinusSingleLimitTime(int _playerNo, int _minusValue);
  // The running clock: the remaining time goes down by the frame's time.
  void RunDownLimitTime(int _playerNo, float _seconds);
  float GetLimitTime(int _playerNo) const;
  bool CheckTimeLimit(int _playerNo) const;
  bool CheckAllTimeLimit() const;
  float GetGreenValue(int _playerNo) const;
  float GetBlueValue(int _playerNo) const;
  float GetOrangeValue(int _playerNo) const;
  float GetMaxLimitTime() const { return maxLimitTime; }
  float GetAddPerfectTime(int _playerNo) const;
  float GetMinusPercentTime(int _playerNo) const;

  // Records the graded cut of the guest being served and pays its points;
  // logs it. Refused (with a warning) once the game has ended.
  bool BankCut(const cutfood::CutOutcome& _outcome, int _targetPercentShown);

  int GetCutCount(int _playerNo) const;
  void SetCutCount(int _playerNo, int _cnt);
  void AddCutCount(int _playerNo, int _addCnt = 1);
  int GetScore(int _playerNo);
  void SetScore(int _playerNo, int _score);
  void AddScore(int _playerNo, int _addScore);

  static int CalcScore(int _targetPercent, int _resultPercent) {
    return cutfood::CalcScore(_targetPercent, _resultPercent);
  }
  // Volume enclosed by a mesh in its own units (0 for none); always positive.
  static double VolumeOfMesh(const eng::MeshData* mesh);
  static double VolumeOfMesh(const eng::MeshData& mesh) { return VolumeOfMesh(&mesh); }
  static float SignedVolumeOfTriangle(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3);

  // How many times the end sequence has begun (at most once per game).
  int EndSequenceStarts() const { return endSequenceStarts; }

 private:
  eng::Sequence _OpenGameDirection();
  eng::Sequence _StartDirection();
  eng::Sequence _GameEnd();
  eng::Sequence _AddPerfectZeroDirection(int _playerNo);
  eng::Sequence _MinusPercentZeroDirection(int _playerNo);
  bool ValidPlayer(int _playerNo) const;

  bool isGameStart = false;
  bool isGameEnd = false;
  int endSequenceStarts = 0;
  float maxLimitTime = SINGLE_TIME_LIMIT;
  std::vector<float> limitTime;
  std::vector<float> addPerfectTime;
  std::vector<float> minusPercentTime;
  std::vector<int> playerCutCount;
  std::vector<int> playerScore = std::vector<int>(4, 0);
};
