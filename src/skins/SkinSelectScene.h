#pragma once
// The skin-select screen: eight skin buttons in four columns and two rows on
// a horizontally scrolling panel, the large preview of the picked skin, a
// frame on the picked button, tabs per skin type and an unlock button (every
// skin is unlocked by play, so it only clicks). Opening the screen applies
// the unlock rule, so results earned in play unlock skins here; picking an
// unlocked skin makes it the skin in use at once, a locked one is only
// previewed. The back key and the return button lead to the title.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/SingletonCustom.h"
#include "frame/scene/SceneType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/render/TextMesh.h"
#include "skins/ScrollManager.h"
#include "skins/SkinListManager.h"
#include "skins/SkinSelectBtn.h"
#include "skins/SkinSelectManager.h"

class SkinSelectScene : public SingletonCustom<SkinSelectScene> {
 public:
  static constexpr float BUTTON_HORIZONTAL_GAP_DEFAULT = 48.0f;

  // Scene settings.
  eng::Ref<eng::GameObject> rootObj;
  std::vector<eng::Ref<eng::GameObject>> skinBtnCreateAnchors;  // one per Type; buttons go under LEGENDARY
  float BUTTON_HORIZONTAL_GAP = BUTTON_HORIZONTAL_GAP_DEFAULT;
  float BUTTON_VERTICAL_GAP = 48.0f;
  // Columns the panel shows at once: the scroll range is what lies beyond.
  float VISIBLE_COLUMNS = 3.99f;
  std::shared_ptr<const eng::Template> selectSkinBtnPref;
  eng::Ref<SkinSelectManager> skinSelectManager;
  eng::Ref<eng::GameObject> selectSkinFrame;
  eng::Ref<ScrollManager> scrollManager;
  eng::Ref<eng::GameObject> unlockButton;
  eng::Ref<eng::render::TextMesh> unlockPointText;
  // The tabs' captions, by Type: the shown tab's is highlighted.
  std::vector<eng::Ref<eng::render::TextMesh>> tabLabels;
  glm::vec4 tabShownColor{1.0f, 0.36f, 0.56f, 1.0f};
  glm::vec4 tabOtherColor{0.14f, 0.19f, 0.31f, 1.0f};
  // Said on a tab that holds no skins.
  eng::Ref<eng::GameObject> emptyTabNote;
  // Under the large preview while the previewed skin is locked: what unlocks it.
  eng::Ref<eng::GameObject> previewLockObj;
  eng::Ref<eng::render::TextMesh> previewLockText;
  // Shows the title again (the title controller on the object named "Title").
  std::function<void()> showTitle;

  std::vector<eng::Ref<SkinSelectBtn>> selectSkinBtn;
  SkinListManager::Type selectType = SkinListManager::Type::LEGENDARY;

  void Awake() override;
  void Update() override;

  void Show();
  void Hide();
  bool IsShown() const;
  void ClickTabButton(int _no);
  void ClickSkinSelectBtn(int _buttonNo, int _skinNo);
  void ClickUnlockButton();
  void ClickReturnButton();
  int SelectSkinNo() const;
  void SetSelectSkinNo(SkinListManager::Type _type, int _no);
  void OpenDialogSeleCanNotUseSkin();
  // The screen's layer: the back key leads to the title.
  void LayerEnd(LayerCloseType _closeType);

  SkinSelectBtn* ButtonAt(int _buttonNo) const;
  // What the lock of a skin says: "Total 50", "Best 9" (pens caught).
  static std::string UnlockCondition(int _buttonNo, int _skinNo);

 private:
  void CreateButtons();
  void Init();
  void PutFrameOnSkinInUse();
  void PutFrameOn(SkinSelectBtn& _button);
  void ShowTab(int _no);
  void CheckUnlockLegendSkin();
  void ShowPreview(int _skinNo);
  void ScrollToSkinInUse();
  LayerClose MyLayer();
  bool created = false;
  bool scrollToSkinInUsePending = false;
};
