#pragma once
// Sets up the hand and the pens and runs the game's per-frame work while a
// game is on. This first form has no hand or pens yet: a catch or a miss is
// reported to it directly, and it keeps the game's timing (the next pen two
// seconds after a catch).
#include "frame/base/SingletonCustom.h"

class PenCatchPlayerManager : public SingletonCustom<PenCatchPlayerManager> {
 public:
  static constexpr float NEXT_PEN_TIME = 2.0f;

  void Init() {}
  void UpdateMethod();

  // The hand caught the pen in play: the next pen follows after NEXT_PEN_TIME.
  void Catch();
  // The hand missed: the game ends.
  void Miss();

 private:
  eng::Sequence _NextPen();
};
