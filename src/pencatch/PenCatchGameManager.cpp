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
  PenCatchResultManager* result = PenCatchResultManager::Instance();
  if (result) result->SetResultScoreText(score);
  GameSaveData::AddAllLevel(score, true);
  const int bestBefore = GameSaveData::GetHighLevel();
  // A new best is worth a word once a pen has been caught, but not on the very
  // first game. Both say pens caught, as the result does.
  const bool newBest = GameSaveData::SetHighLevel(score, true) && GameSaveData::PensCaught(score) > 0;
  if (result) result->SetNewBest(newBest);
  if (newBest && bestBefore > 0)
    if (auto* toasts = ToastManager::Instance())
      toasts->ShowToast("New best: " + std::to_string(GameSaveData::PensCaught(score)) + "!");
  StartSequence(_GameEnd());
}

eng::Sequence PenCatchGameManager::_GameEnd() {
  co_await eng::WaitSeconds(1.0f);
  if (auto* result = PenCatchResultManager::Instance()) result->ShowResult();
  // With the result on screen, now and then ask for a rating.
  ReviewDialog::Show();
}
