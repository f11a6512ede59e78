/*
 * Fills one skin button: SetData builds the model under its anchor, routes the frame's click to
 * the callback, and shows either the open state or the unlock condition. The cover object carries
 * the lock state that IsUnlock reads later.
 */
#include "skins/SkinSelectBtn.h"

#include <string>

#include "save/GameSaveData.h"
#include "skins/SkinLayer.h"
#include "skins/SkinListManager.h"
#include "skins/SkinSelectScene.h"

void SkinSelectBtn::SetData(int _no, int _skinNo, BtnCallBack _btnCallBack, bool _unlock) {
  btnNo = _no;
  uniformNo = _skinNo;
  isUnlock = _unlock;
  btnCallBack = std::move(_btnCallBack);
  // A repeated call keeps the model already made, so copies do not pile up under the anchor.
  if (!charaObj.Get()) {
    SkinListManager* list = SkinListManager::Instance();
    eng::GameObject* anchor = skinCreateAnchor.Get();
    if (eng::GameObject* made = list && anchor ? list->CreateChara(uniformNo, anchor) : nullptr) {
      skins::UseLayerOf(*anchor, *made);
      made->transform().SetLocalScale(charaLocalScale);
      made->transform().SetLocalPosition(charaLocalPos);
      charaObj = made->SelfRef();
    }
  }
  if (ButtonController* button = frame.Get()) {
    // Clearing first keeps a repeated SetData from making one click fire the callback twice.
    button->RemoveClickEvent();
    button->AddClickEvent(ButtonController::Listener::Bind<&SkinSelectBtn::ClickFrame>(this, "ClickFrame"));
  }
  SetUnlockData(_unlock);
  if (!_unlock) {
    if (auto* text = legendaryLevelText.Get()) {
      if (eng::GameObject* label = text->gameObject().parent()) label->SetActive(true);
      text->SetText(SkinSelectScene::UnlockCondition(btnNo, uniformNo));
    }
    if (auto* icon = lockObj.Get()) {
      glm::vec3 p = icon->transform().localPosition();
      // Only the height changes; x and z stay as laid out.
      p.y = lockIconLocalY;
      icon->transform().SetLocalPosition(p);
    }
  }
}

void SkinSelectBtn::ClickFrame() {
  if (btnCallBack) btnCallBack(btnNo, uniformNo);
}

void SkinSelectBtn::SetUnlockData(bool _unlock) {
  if (auto* cover = lockObjBack.Get()) cover->SetActive(!_unlock);
}

void SkinSelectBtn::Unlock() { SetUnlockData(true); }

// Read from the cover, so it follows Unlock, which leaves the isUnlock field alone. A button
// without a cover counts as unlocked.
bool SkinSelectBtn::IsUnlock() const {
  const eng::GameObject* cover = lockObjBack.Get();
  return !cover || !cover->activeSelf();
}

int SkinSelectBtn::GetSelectUniformNo() const { return GameSaveData::GetSelectSkinNo(); }
