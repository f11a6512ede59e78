#include "cutfood/ResultManager.h"

#include "audio/AudioManager.h"
#include "cutfood/CutFoodGameManager.h"
#include "cutfood/ResultBaseContent.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void ResultManager::Show() {
  BuildRows();
  if (auto* root = rootObj.Get()) root->SetActive(true);
}

void ResultManager::Hide() {
  if (auto* root = rootObj.Get()) root->SetActive(false);
}

std::string ResultManager::GetCharaSprite(int _no) const {
  if (_no < 0 || static_cast<std::size_t>(_no) >= charaSpriteList.size()) {
    eng::Log::Warning("ResultManager: no guest picture " + std::to_string(_no));
    return {};
  }
  return charaSpriteList[static_cast<std::size_t>(_no)];
}

void ResultManager::ClickNextButton() {
  if (auto* audio = AudioManager::Instance()) audio->SePlay(SE_INDEX::BUTTON_COMMON);
  if (auto* scenes = SceneManager::Instance()) scenes->NextScene(SceneType::TITLE, FADE_TYPE::OUT);
}

// One row per guest of the game, made afresh each time the screen is shown.
void ResultManager::BuildRows() {
  for (auto& row : contentsList)
    if (auto* r = row.Get()) engine().Destroy(&r->gameObject());
  contentsList.clear();
  auto* game = CutFoodGameManager::Instance();
  if (!game) return;
  if (auto* text = totalScore.Get()) text->SetText(std::to_string(game->GetScore(0)));
  eng::GameObject* parent = contentsParent.Get();
  if (!baseContent || !parent) return;
  const std::size_t guests = std::min<std::size_t>(
      {static_cast<std::size_t>(std::max(game->GuestNum, 0)), game->CutResultType.size(), game->SaveGuestNo.size(),
       game->SaveTargetPercent.size(), game->SaveResultPercent.size()});
  for (std::size_t i = 0; i < guests; ++i) {
    eng::GameObject* rowObject = engine().Instantiate(*baseContent, parent);
    auto* row = rowObject ? rowObject->GetComponent<ResultBaseContent>() : nullptr;
    if (!row) {
      eng::Log::Warning("ResultManager: the row template has no ResultBaseContent");
      return;
    }
    rowObject->transform().SetLocalPosition({0.0f, -rowSpacing * static_cast<float>(i), 0.0f});
    row->SetData(game->SaveGuestNo[i], game->SaveTargetPercent[i], game->SaveResultPercent[i],
                 game->CutResultType[i]);
    contentsList.push_back(row->SelfRef<ResultBaseContent>());
  }
}
