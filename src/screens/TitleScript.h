#pragma once
// The title: Play, Skin and Option buttons over the game's 3-D scene.
#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"

class OptionButton;
class SkinSelectScene;

class TitleScript : public ComponentExtension {
 public:
  eng::Ref<eng::GameObject> rootObj;            // buttons and artwork
  eng::Ref<eng::GameObject> penCatchUIManager;  // the in-game count display
  eng::Ref<eng::GameObject> camera;             // its direct children are the hand and pens
  eng::Ref<SkinSelectScene> skinSelectScene;    // found by name when the title is shown
  eng::Ref<eng::GameObject> debugButton;        // opens the playground; there in debug mode only
  eng::Ref<OptionButton> optionButton;          // opens the option dialog
  eng::Ref<eng::GameObject> skinBadge;          // on the Skin button while a new skin waits to be seen

  void Show();
  void Hide();
  void ClickPlayButton();
  void ClickOptionButton();
  void ClickSkinButton();
  // Opens the cut-food game through the fade.
  void ClickCutFoodButton();
  void ClickDebugButton();
  void HideTitle();
  void ShowTitle();

 private:
  void RefreshSkinBadge();
};
