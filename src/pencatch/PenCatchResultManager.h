#pragma once
// The result screen: the number of caught pens over the dimmed game, NEW BEST
// when it is one, a banner for a skin the result unlocked, and the button
// that starts a fresh game screen with the title.
#include <vector>

#include "core/SingletonCustom.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextTarget.h"

class TitleScript;

class PenCatchResultManager : public SingletonCustom<PenCatchResultManager> {
 public:
  eng::Ref<eng::TextTarget> resultScoreText;  // scene setting
  eng::Ref<eng::TextTarget> resultCaption;    // "pens caught" under it (scene setting)
  eng::Ref<eng::GameObject> rootObj;           // scene setting
  eng::Ref<TitleScript> title;                 // scene setting
  eng::Ref<eng::GameObject> newBestObj;        // "NEW BEST" (scene setting)
  eng::Ref<eng::GameObject> unlockBannerObj;   // "New skin unlocked!" (scene setting)

  void Init() { HideResult(); }
  void HideResult();
  void ShowResult();
  // The game passes its count; the screen shows the pens caught, one less,
  // over "pens caught" ("pen caught" for one).
  void SetResultScoreText(int _score);
  void SetNewBest(bool _newBest) { isNewBest = _newBest; }
  bool IsNewBest() const { return isNewBest; }
  // The skins unlocked as this result was shown.
  const std::vector<int>& UnlockedSkins() const { return unlockedSkins; }
  void ClickNextButton();

 private:
  bool isNewBest = false;
  std::vector<int> unlockedSkins;
};
