#include "pencatch/PenCatchPlayerManager.h"

#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchUiManager.h"

void PenCatchPlayerManager::UpdateMethod() {}

void PenCatchPlayerManager::Catch() {
  auto* game = PenCatchGameManager::Instance();
  if (!game || !game->IsGameStart() || game->IsGameEnd()) return;
  StartSequence(_NextPen());
}

void PenCatchPlayerManager::Miss() {
  auto* game = PenCatchGameManager::Instance();
  if (!game || !game->IsGameStart()) return;
  game->GameEnd();
}

eng::Sequence PenCatchPlayerManager::_NextPen() {
  co_await eng::WaitSeconds(NEXT_PEN_TIME);
  auto* game = PenCatchGameManager::Instance();
  if (game && !game->IsGameEnd())
    if (auto* ui = PenCatchUiManager::Instance()) ui->ScoreUiUpdate();
}
