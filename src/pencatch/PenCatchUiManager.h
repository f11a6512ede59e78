#pragma once
// Shows the count during play.
#include "core/SingletonCustom.h"
#include "platform/engine/TextTarget.h"

class PenCatchUiManager : public SingletonCustom<PenCatchUiManager> {
 public:
  eng::Ref<eng::TextTarget> scoreText;  // scene setting; the text lives on the screen object

  void Init() { SetScoreText(0); }
  // One more pen in play: the count grows by 1 and is shown.
  void ScoreUiUpdate();
  void SetScoreText(int _score);
};
