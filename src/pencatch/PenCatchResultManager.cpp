/*
 * Fills in the result panel and then reveals it. ShowResult reads the flag left by SetNewBest, so
 * that call must come first. Unlocking happens inside ShowResult, because the banner depends on
 * the list it returns.
 */
#include "pencatch/PenCatchResultManager.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/Define.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "save/GameSaveData.h"
#include "skins/SkinListManager.h"

void PenCatchResultManager::HideResult() {
  if (auto* root = rootObj.Get()) root->SetActive(false);
}

void PenCatchResultManager::ShowResult() {
  // A result that crosses a threshold unlocks its skin here, where the player sees it.
  if (auto* skins = SkinListManager::Instance()) unlockedSkins = skins->UnlockNewSkins();
  // The badge and the banner are set before the root is shown, so the panel appears complete.
  if (auto* o = newBestObj.Get()) o->SetActive(isNewBest);
  if (auto* o = unlockBannerObj.Get()) o->SetActive(!unlockedSkins.empty());
  if (auto* root = rootObj.Get()) root->SetActive(true);
}

// A count of 2 shows 1 with the singular caption. The Japanese caption has one form for every
// number.
void PenCatchResultManager::SetResultScoreText(int _score) {
  const int caught = _score - 1;
  if (auto* text = resultScoreText.Get()) text->SetText(std::to_string(caught));
  if (auto* caption = resultCaption.Get())
    caption->SetText(Define::IsEnglishLanguage() ? (caught == 1 ? "pen caught" : "pens caught") : "本キャッチ");
}

void PenCatchResultManager::ClickNextButton() {
  if (auto* audio = AudioManager::Instance()) audio->SePlay(SE_INDEX::BUTTON_COMMON);
  if (auto* scenes = SceneManager::Instance()) scenes->NextScene(SceneType::MAIN_GAME, FADE_TYPE::OUT);
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TITLE);
}
