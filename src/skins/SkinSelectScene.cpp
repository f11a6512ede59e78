/*
 * Runs the skin-select screen on top of the save data, which holds the skin in use and the unlock
 * states. The buttons are built once in Awake; each Show then refreshes their locks, applies the
 * unlock rule and brings tab, scroll position, frame and preview in line with the save. A button
 * click comes back through a callback and either stores the skin and previews it, or only previews
 * it while it is locked. The screen registers itself as a layer when shown, and the back key and
 * the return button leave by the same path.
 */
#include "skins/SkinSelectScene.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "core/Define.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "save/GameSaveData.h"
#include "skins/SkinDialogLink.h"

namespace {
void PlayButtonSound() {
  if (auto* audio = AudioManager::Instance()) audio->SePlay(SE_INDEX::BUTTON_COMMON);
}
}  // namespace

void SkinSelectScene::Awake() { CreateButtons(); }

void SkinSelectScene::CreateButtons() {
  if (created) return;
  // Set before the checks below, so a failed attempt is logged once and not tried again.
  created = true;
  Hide();
  SkinListManager* list = SkinListManager::Instance();
  eng::GameObject* anchor = skinBtnCreateAnchors.size() > 2 ? skinBtnCreateAnchors[2].Get() : nullptr;
  if (!list || !anchor || !selectSkinBtnPref) {
    eng::Log::Error("SkinSelectScene: the catalogue, the button anchor or the button template is missing");
    return;
  }
  const std::vector<int>& order = list->GetSelectSkinOrder();
  selectSkinBtn.assign(static_cast<std::size_t>(list->GetNum()), eng::Ref<SkinSelectBtn>());
  const int count = std::min<int>(8, static_cast<int>(order.size()));
  // The callbacks hold a reference to the scene and look it up on each click, so a click after the
  // scene is gone does nothing.
  eng::Ref<SkinSelectScene> self = SelfRef<SkinSelectScene>();
  for (int n = 0; n < count; ++n) {
    eng::GameObject* made = engine().Instantiate(*selectSkinBtnPref, anchor);
    if (!made) continue;
    // The remainder gives the column and the whole division the row: button 5 lands in column 1,
    // row 1, which with gaps of 48 is 48 to the right and 48 down from the anchor.
    const glm::vec3 at = anchor->transform().position() +
                         glm::vec3(BUTTON_HORIZONTAL_GAP * static_cast<float>(n % 4),
                                   -BUTTON_VERTICAL_GAP * static_cast<float>(n / 4), 0.0f);
    made->transform().SetPosition(at);
    glm::vec3 local = made->transform().localPosition();
    // The depth step is 17 per button: button 0 gets 100 added, button 5 gets 15 and button 7 gets
    // -19.
    local.z += 100.0f - 17.0f * static_cast<float>(n);  // earlier buttons lie farther back
    made->transform().SetLocalPosition(local);
    SkinSelectBtn* button = made->GetComponent<SkinSelectBtn>();
    if (!button) continue;
    const int skin = order[static_cast<std::size_t>(n)];
    button->SetData(
        n, skin,
        [self](int _no, int _skinNo) {
          if (auto* s = self.Get()) s->ClickSkinSelectBtn(_no, _skinNo);
        },
        GameSaveData::IsUnlockSkin(skin));
    // The slot is the button's position, not its skin number; a button that could not be made
    // leaves an empty reference, so readers of this list test each entry.
    selectSkinBtn[static_cast<std::size_t>(n)] = button->SelfRef<SkinSelectBtn>();
  }
  PutFrameOnSkinInUse();
  // The panel scrolls by the columns beyond those it shows.
  const int columns = (static_cast<int>(selectSkinBtn.size()) + 1) / 2;
  if (auto* scroll = scrollManager.Get())
    scroll->SetEndAnchorPos(-(std::max(0.0f, static_cast<float>(columns) - VISIBLE_COLUMNS) * BUTTON_HORIZONTAL_GAP),
                            0.0f, 0.0f);
}

SkinSelectBtn* SkinSelectScene::ButtonAt(int _buttonNo) const {
  if (_buttonNo < 0 || _buttonNo >= static_cast<int>(selectSkinBtn.size())) return nullptr;
  return selectSkinBtn[static_cast<std::size_t>(_buttonNo)].Get();
}

void SkinSelectScene::PutFrameOn(SkinSelectBtn& _button) {
  eng::GameObject* frameObj = selectSkinFrame.Get();
  ButtonController* face = _button.Button();
  if (!frameObj || !face) return;
  // The frame becomes a child of the button's face and moves with it when the panel scrolls.
  // Position and scale are reset because the old local values belonged to another parent.
  frameObj->SetParent(&face->gameObject(), false);
  frameObj->transform().SetLocalPosition(glm::vec3(0.0f));
  frameObj->transform().SetLocalScale(glm::vec3(1.0f));
}

// If no button carries the skin in use, the frame stays where it was.
void SkinSelectScene::PutFrameOnSkinInUse() {
  const int inUse = SelectSkinNo();
  for (const auto& ref : selectSkinBtn)
    if (SkinSelectBtn* b = ref.Get(); b && b->uniformNo == inUse) {
      PutFrameOn(*b);
      return;
    }
}

void SkinSelectScene::Show() {
  if (auto* root = rootObj.Get()) root->SetActive(true);
  Init();
  // The player has come to see the new skins.
  if (auto* list = SkinListManager::Instance()) list->ClearNewSkinBadge();
  // The layer is added only if it is not already the current one, so calling Show twice in a row
  // does not stack it twice.
  if (auto* scenes = SceneManager::Instance(); scenes && scenes->GetNowLayerCloseCallBack() != MyLayer())
    scenes->AddNowLayerCloseCallBack(MyLayer());
}

void SkinSelectScene::Hide() {
  if (auto* root = rootObj.Get()) root->SetActive(false);
}

bool SkinSelectScene::IsShown() const {
  const eng::GameObject* root = rootObj.Get();
  // A root that is active itself but lies under an inactive parent counts as not shown, and so
  // does a missing root.
  return root && root->activeInHierarchy();
}

// The order matters: the locks are first set from the save, then the unlock rule opens what has
// been earned since, and the preview comes last so that its lock note reflects the result.
void SkinSelectScene::Init() {
  if (!selectSkinBtn.empty()) {
    PutFrameOnSkinInUse();
    if (auto* frameObj = selectSkinFrame.Get()) frameObj->SetActive(true);
    for (const auto& ref : selectSkinBtn)
      if (SkinSelectBtn* b = ref.Get()) b->SetUnlockData(GameSaveData::IsUnlockSkin(b->uniformNo));
  }
  ShowTab(static_cast<int>(SkinListManager::Type::LEGENDARY));
  ScrollToSkinInUse();
  CheckUnlockLegendSkin();
  ShowPreview(SelectSkinNo());
}

// The panel opens on the column of the skin in use, so its frame is in sight.
void SkinSelectScene::ScrollToSkinInUse() {
  ScrollManager* scroll = scrollManager.Get();
  if (!scroll) return;
  // On the first opening the panel takes its range in its first frame: scroll then.
  scrollToSkinInUsePending = !scroll->IsStarted();
  if (scrollToSkinInUsePending) return;
  int column = 0;
  for (const auto& ref : selectSkinBtn)
    if (SkinSelectBtn* b = ref.Get(); b && b->uniformNo == SelectSkinNo()) {
      column = b->btnNo % 4;
      break;
    }
  const float columns = static_cast<float>((static_cast<int>(selectSkinBtn.size()) + 1) / 2);
  const float beyond = columns - VISIBLE_COLUMNS;
  float per = 0.0f;
  // Scrolls just far enough for the column's right edge to show. With eight slots there are 4
  // columns and 0.01 lies beyond the 3.99 visible: column 3 gives 0.01 / 0.01 = 1, the far end,
  // while column 2 gives a negative value that is clamped to 0.
  if (beyond > 0.0f) per = std::clamp((static_cast<float>(column) + 1.0f - VISIBLE_COLUMNS) / beyond, 0.0f, 1.0f);
  scroll->SetScrollPosPer(SCROLL_DIR::HORIZONTAL, per);
}

void SkinSelectScene::ShowPreview(int _skinNo) {
  if (auto* preview = skinSelectManager.Get()) preview->SetUniformNo(_skinNo, SelectSkinNo());
  const bool locked = !GameSaveData::IsUnlockSkin(_skinNo);
  if (auto* o = previewLockObj.Get()) o->SetActive(locked);
  if (!locked) return;
  // The condition depends on the button's position, so the skin number serves only as a fallback
  // when no button carries the skin.
  int buttonNo = _skinNo;
  for (const auto& ref : selectSkinBtn)
    if (SkinSelectBtn* b = ref.Get(); b && b->uniformNo == _skinNo) buttonNo = b->btnNo;
  if (auto* text = previewLockText.Get())
    text->SetText((Define::IsEnglishLanguage() ? "Locked: " : "未開放: ") + UnlockCondition(buttonNo, _skinNo));
}

// Positions 0 to 3 ask for a total and those from 4 on for a best, whatever the skin number is. A
// skin number outside the level table reads as level 0.
std::string SkinSelectScene::UnlockCondition(int _buttonNo, int _skinNo) {
  const int level = _skinNo >= 0 && _skinNo < SkinListManager::LEGENDARY_SKIN_NUM
                        ? SkinListManager::legendarySkinLevel[static_cast<std::size_t>(_skinNo)]
                        : 0;
  // A total counts games' counts as stored; a best reads as pens caught, like the title's BEST.
  const bool english = Define::IsEnglishLanguage();
  if (_buttonNo >= 4) return (english ? "Best " : "ベスト ") + std::to_string(GameSaveData::PensCaught(level));
  return (english ? "Total " : "合計 ") + std::to_string(level);
}

void SkinSelectScene::ShowTab(int _no) {
  // Only the anchor with this index stays active, so an index without an anchor would hide them
  // all; ClickTabButton checks the range before calling.
  for (std::size_t i = 0; i < skinBtnCreateAnchors.size(); ++i)
    if (auto* a = skinBtnCreateAnchors[i].Get()) a->SetActive(static_cast<int>(i) == _no);
  selectType = static_cast<SkinListManager::Type>(_no);
  for (std::size_t i = 0; i < tabLabels.size(); ++i)
    if (auto* label = tabLabels[i].Get()) label->SetColor(static_cast<int>(i) == _no ? tabShownColor : tabOtherColor);
  SkinListManager* list = SkinListManager::Instance();
  // Without a catalogue the price is -1, which also keeps the unlock button hidden.
  const int price = list ? list->GetPrice(0) : -1;
  if (auto* text = unlockPointText.Get()) text->SetText(std::to_string(price));
  // Only the legendary tab holds skins, and no skin has a price: the unlock
  // button shows only for a tab of priced skins.
  const bool legendary = selectType == SkinListManager::Type::LEGENDARY;
  if (auto* button = unlockButton.Get()) button->SetActive(!legendary && price >= 0);
  if (auto* note = emptyTabNote.Get()) note->SetActive(!legendary);
}

void SkinSelectScene::CheckUnlockLegendSkin() {
  SkinListManager* list = SkinListManager::Instance();
  if (!list) return;
  for (const int skin : list->CheckUnlockLegendSkin())
    if (SkinSelectBtn* b = ButtonAt(skin)) b->Unlock();
}

void SkinSelectScene::Update() {
  if (!IsShown()) return;
  // Retried every frame while the screen is shown, until the panel has started.
  if (scrollToSkinInUsePending && scrollManager.Get() && scrollManager.Get()->IsStarted()) ScrollToSkinInUse();
  // Written every frame, so the panel is released by itself once the dialog closes.
  if (auto* scroll = scrollManager.Get()) scroll->SetDisableFlg(skins::IsDialogOpen());
}

void SkinSelectScene::ClickTabButton(int _no) {
  PlayButtonSound();
  if (_no < 0 || _no >= static_cast<int>(skinBtnCreateAnchors.size())) {
    eng::Log::Error("SkinSelectScene: no tab " + std::to_string(_no));
    return;
  }
  ShowTab(_no);
}

void SkinSelectScene::ClickSkinSelectBtn(int _buttonNo, int _skinNo) {
  const ScrollManager* scroll = scrollManager.Get();
  // A press that is part of a scroll must not pick a skin, and buttons behind an open dialog must
  // not react.
  if (skins::IsDialogOpen() || (scroll && (scroll->IsScrollMove() || scroll->IsScrollFlg()))) return;
  SkinSelectManager* preview = skinSelectManager.Get();
  const bool unlocked = GameSaveData::IsUnlockSkin(_skinNo);
  const bool previewed = preview && preview->GetSelectUniformNo() == _skinNo;
  // An unlocked skin is always stored and shown. A locked one is shown on the first click;
  // clicking it again while it is previewed only plays the sound.
  if (unlocked || !previewed) {
    if (unlocked) {
      // Stored before ShowPreview, which reads the skin in use back from the save.
      SetSelectSkinNo(SkinListManager::Type::LEGENDARY, _skinNo);
      eng::Log::Info("スキン保存 " + std::to_string(_skinNo));
    }
    ShowPreview(_skinNo);
    if (SkinSelectBtn* b = ButtonAt(_buttonNo)) PutFrameOn(*b);
    if (auto* frameObj = selectSkinFrame.Get()) frameObj->SetActive(true);
  }
  PlayButtonSound();
}

void SkinSelectScene::ClickUnlockButton() {
  SkinListManager* list = SkinListManager::Instance();
  if (list && GameSaveData::GetHavePoint() >= list->GetPrice(0)) PlayButtonSound();
}

void SkinSelectScene::ClickReturnButton() {
  PlayButtonSound();
  if (showTitle) showTitle();
  // Hidden before the layer is closed, so a LayerEnd call coming from CloseComplete finds the
  // screen not shown and does not start this again.
  Hide();
  if (auto* scenes = SceneManager::Instance(); scenes && scenes->GetNowLayerCloseCallBack() == MyLayer())
    scenes->CloseComplete();
}

void SkinSelectScene::LayerEnd(LayerCloseType _closeType) {
  if (_closeType == LayerCloseType::BACK_KEY && IsShown()) ClickReturnButton();
}

// Binds the same object, method and name each time, because Show and ClickReturnButton recognise
// their own layer by comparing a new binding with the current one.
LayerClose SkinSelectScene::MyLayer() { return LayerClose::Bind<&SkinSelectScene::LayerEnd>(this, "LayerEnd"); }

int SkinSelectScene::SelectSkinNo() const { return GameSaveData::GetSelectSkinNo(); }

void SkinSelectScene::SetSelectSkinNo(SkinListManager::Type /*_type*/, int _no) { GameSaveData::SetSelectSkinNo(_no); }

void SkinSelectScene::OpenDialogSeleCanNotUseSkin() {
  if (Define::IsEnglishLanguage())
    skins::OpenTextDialog({"You have selected", "a skin that you", "have not acquired."});
  else
    skins::OpenTextDialog({"開放されていない", "スキンが", "選択されています"});
}
