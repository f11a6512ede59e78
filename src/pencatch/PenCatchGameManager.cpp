#include "pencatch/PenCatchGameManager.h"

#include <string>

#include "pencatch/PenCatchResultManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Log.h"
#include "save/GameSaveData.h"

void PenCatchGameManager::GameEnd() {
  if (isGameEnd) return;
  isGameEnd = true;
  const std::string level = "本数_" + std::to_string(score);
  eng::Log::Info("終了:" + level);
  eng::analytics::Analytics::Current().GameFinished(true, 0.0, level);
  if (auto* result = PenCatchResultManager::Instance()) result->SetResultScoreText(score);
  GameSaveData::AddAllLevel(score, true);
  GameSaveData::SetHighLevel(score, true);
  StartSequence(_GameEnd());
}

eng::Sequence PenCatchGameManager::_GameEnd() {
  co_await eng::WaitSeconds(1.0f);
  if (auto* result = PenCatchResultManager::Instance()) result->ShowResult();
}
