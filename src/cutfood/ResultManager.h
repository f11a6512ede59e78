#pragma once
// The cut-food result screen: one row per guest served, the total score and
// the button back to the title. Shown one second after the game ends.
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonCustom.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextTarget.h"

class ResultBaseContent;

class ResultManager : public SingletonCustom<ResultManager> {
 public:
  // Scene settings.
  eng::Ref<eng::GameObject> rootObj;
  eng::Ref<eng::TextTarget> totalScore;
  eng::Ref<eng::GameObject> nextButton;
  // The row template, copied once per guest under contentsParent, each row
  // rowSpacing lower than the one before.
  std::shared_ptr<const eng::Template> baseContent;
  eng::Ref<eng::GameObject> contentsParent;
  float rowSpacing = 110.0f;
  // The guest pictures by guest kind (sprite names).
  std::vector<std::string> charaSpriteList;

  std::vector<eng::Ref<ResultBaseContent>> contentsList;

  void Start() override { Hide(); }
  // Fills the rows from the game's per-guest records, then shows the screen.
  void Show();
  void Hide();
  // The picture of guest kind _no; empty with a warning line when there is none.
  std::string GetCharaSprite(int _no) const;
  void ClickNextButton();

 private:
  void BuildRows();
};
