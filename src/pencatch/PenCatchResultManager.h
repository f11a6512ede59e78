#pragma once
// The result screen: the number of caught pens, and the button that starts a
// fresh game screen with the title.
#include "core/SingletonCustom.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextTarget.h"

class TitleScript;

class PenCatchResultManager : public SingletonCustom<PenCatchResultManager> {
 public:
  eng::Ref<eng::TextTarget> resultScoreText;  // scene setting
  eng::Ref<eng::GameObject> rootObj;           // scene setting
  eng::Ref<TitleScript> title;                 // scene setting

  void Init() { HideResult(); }
  void HideResult();
  void ShowResult();
  // The game passes its count; the screen shows the pens caught, one less.
  void SetResultScoreText(int _score);
  void ClickNextButton();
};
