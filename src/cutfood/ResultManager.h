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
class ScrollManager;

class ResultManager : public SingletonCustom<ResultManager> {
 public:
  // Scene settings.
  eng::Ref<eng::GameObject> rootObj;
  eng::Ref<eng::TextTarget> totalScore;
  eng::Ref<eng::GameObject> nextButton;
  // The row template, copied once per guest under contentsParent (whose
  // origin is the top of the list window), each row rowSpacing lower than
  // the one before. With few guests the rows spread out to fill the window,
  // up to maxRowSpacing; when they do not fit, the list scrolls (scroll, with
  // its bar under scrollBarRoot) and the window's edges hide what is outside.
  std::shared_ptr<const eng::Template> baseContent;
  eng::Ref<eng::GameObject> contentsParent;
  float rowSpacing = 100.0f;
  float maxRowSpacing = 150.0f;
  float listHeight = 600.0f;
  eng::Ref<ScrollManager> scroll;
  eng::Ref<eng::GameObject> scrollBarRoot;
  // The guest pictures by guest kind (sprite names).
  std::vector<std::string> charaSpriteList;

  std::vector<eng::Ref<ResultBaseContent>> contentsList;
  // The total shown: the points of the rows, added up.
  int ShownTotal() const { return shownTotal_; }

  void Start() override { Hide(); }
  // Rows scrolled out of the window are not drawn (its edges cover the rest).
  void LateUpdate() override;
  // Fills the rows from the game's per-guest records, then shows the screen.
  void Show();
  void Hide();
  // The picture of guest kind _no; empty with a warning line when there is none.
  std::string GetCharaSprite(int _no) const;
  void ClickNextButton();

 private:
  void BuildRows();
  void LayOutList(std::size_t rows);
  int shownTotal_ = 0;
};
