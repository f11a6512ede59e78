#pragma once
// The pen-catch game's on/off state and its count: the ordinal of the pen in
// play (1 for the first), so one more than the pens caught.
#include "core/SingletonCustom.h"

class PenCatchGameManager : public SingletonCustom<PenCatchGameManager> {
 public:
  int Score() const { return score; }
  bool IsGameStart() const { return isGameStart; }
  bool IsGameEnd() const { return isGameEnd; }

  void GameStart() { isGameStart = true; }
  // The per-frame hook of the screen driver; the game's own per-frame work is
  // done by the player manager.
  void UpdateMethod() {}
  // Ends the game once: log, analytics, result count, saves, and the result
  // screen one second later. Later calls do nothing.
  void GameEnd();

 private:
  friend class PenCatchUiManager;
  eng::Sequence _GameEnd();

  int score = 0;
  bool isGameStart = false;
  bool isGameEnd = false;
};
