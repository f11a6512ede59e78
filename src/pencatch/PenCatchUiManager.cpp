/*
 * ScoreUiUpdate changes the game manager's own score, not just the text, so it must run once per
 * finished round.
 */
#include "pencatch/PenCatchUiManager.h"

#include <string>

#include "pencatch/PenCatchGameManager.h"

void PenCatchUiManager::ScoreUiUpdate() {
  if (auto* game = PenCatchGameManager::Instance()) {
    game->score += 1;
    SetScoreText(game->score);
  }
}

void PenCatchUiManager::SetScoreText(int _score) {
  if (auto* text = scoreText.Get()) text->SetText(std::to_string(_score));
}
