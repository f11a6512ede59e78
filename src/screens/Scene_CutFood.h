#pragma once
// The cut-food screen's driver: opens its layer (the back key goes back to
// the title, after asking during a game), sets up the cut-food managers in the order they need, walks the
// first guest in once the game has started, runs the clock while the knife is
// enabled (time up ends the game), and at the end banks the game's points.
#include "core/ComponentExtension.h"
#include "frame/scene/SceneType.h"

class Scene_CutFood : public ComponentExtension {
 public:
  void Start() override;
  void Update() override;
  void OpenLayer();
  void LayerEnd(LayerCloseType _closeType);
  // Back to the title through the fade.
  void BackToTitle();
  // The back key during a game: a dialog asks whether to quit or go on.
  void AskToQuit();
  bool IsAskingToQuit() const { return askingToQuit; }

  bool PlayersStarted() const { return playersStarted; }
  bool PointsBanked() const { return pointsBanked; }
  // How many cut-food games this process has set up (for the run summary).
  static int GamesStarted() { return gamesStarted; }
  static int GamesFinished() { return gamesFinished; }

 private:
  void RunClock();
  void BankPoints();

  bool playersStarted = false;
  bool pointsBanked = false;
  bool tutorialShown = false;
  bool hudCleared = false;
  bool askingToQuit = false;
  static inline int gamesStarted = 0;
  static inline int gamesFinished = 0;
};
