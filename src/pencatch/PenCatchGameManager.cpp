#include "pencatch/PenCatchGameManager.h"

#include <string>

#include "pencatch/PenCatchResultManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Log.h"
#include "save/GameSaveData.h"
#include "dialogs/ReviewDialog.h"
#include "dialogs/ToastManager.h"

void PenCatchGameManager::GameEnd() {
  if (isGameEnd) return;
  isGameEnd = true;
  const std::string level = "本数_" + std::to_string(score);
  eng::Log::Info("終了:" + level);
  eng::analytics::Analytics::Current().GameFinished(true, 0.0, level);
  if (auto* result = PenCatchResultManager::Instance()) result->SetResultScoreText(score);
  GameSaveData::AddAllLevel(score, true);
  const int bestBefore = GameSaveData::GetHighLevel();
  // A new best is worth a word, but not on the very first game.
  if (GameSaveData::SetHighLevel(score, true) && bestBefore > 0)
    if (auto* toasts = ToastManager::Instance()) toasts->ShowToast("New best: " + std::to_string(score) + "!");
  StartSequence(_GameEnd());
}

eng::Sequence PenCatchGameManager::_GameEnd() {
  co_await eng::WaitSeconds(1.0f);
  if (auto* result = PenCatchResultManager::Instance()) result->ShowResult();
  // With the result on screen, now and then ask for a rating.
  ReviewDialog::Show();
}
