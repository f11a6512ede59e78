#include "pencatch/PenCatchResultManager.h"

#include <string>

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
  if (auto* scenes = SceneManager::Instance()) scenes->NextScene(SceneType::MAIN_GAME);
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TITLE);
}
