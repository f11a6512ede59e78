#include "pencatch/PenCatchResultManager.h"

#include <string>

#include "audio/AudioManager.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "save/GameSaveData.h"

void PenCatchResultManager::HideResult() {
  if (auto* root = rootObj.Get()) root->SetActive(false);
}

void PenCatchResultManager::ShowResult() {
  if (auto* root = rootObj.Get()) root->SetActive(true);
}

void PenCatchResultManager::SetResultScoreText(int _score) {
  if (auto* text = resultScoreText.Get()) text->SetText(std::to_string(_score - 1));
}

void PenCatchResultManager::ClickNextButton() {
  if (auto* audio = AudioManager::Instance()) audio->SePlay(SE_INDEX::BUTTON_COMMON);
  if (auto* scenes = SceneManager::Instance()) scenes->NextScene(SceneType::MAIN_GAME, FADE_TYPE::OUT);
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TITLE);
}
