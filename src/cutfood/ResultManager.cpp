/*
 * Turns the game's per-guest records into the rows of the result screen. Show has BuildRows
 * discard the old rows, make new ones from the template and add up their points, and LayOutList
 * then spaces them and sets the scroll range. From there LateUpdate switches rows on and off as
 * the list moves. The rows call back into GetCharaSprite for their pictures, so this singleton has
 * to be alive while they are filled.
 */
#include "cutfood/ResultManager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "cutfood/CutFoodGameManager.h"
#include "cutfood/CutFoodPlayerManager.h"
#include "cutfood/CutFoodRules.h"
#include "cutfood/ResultBaseContent.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "save/GameSaveData.h"
#include "skins/ScrollManager.h"

namespace {
const char* GradeName(CutResultList grade) {
  static constexpr std::array<const char*, 4> kNames{"PERFECT", "EXCELLENT", "GOOD", "BAD"};
  // A negative grade turns into a huge index here, so it reads "NONE" like one past the end.
  const auto i = static_cast<std::size_t>(grade);
  return i < kNames.size() ? kNames[i] : "NONE";
}
}  // namespace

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
  // The title is part of the main game screen (there is no title screen of
  // its own), as after a pen-catch game.
  if (auto* scenes = SceneManager::Instance()) scenes->NextScene(SceneType::MAIN_GAME, FADE_TYPE::OUT);
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TITLE);
}

// One row per guest of the game, made afresh each time the screen is shown:
// the guests served with their grades, then the ones still waiting when the
// time ran out, marked as not served and worth nothing. The total is the
// sum of the rows.
void ResultManager::BuildRows() {
  // Clearing the list drops only the references, so the row objects are destroyed first.
  for (auto& row : contentsList)
    if (auto* r = row.Get()) engine().Destroy(&r->gameObject());
  contentsList.clear();
  // Reset ahead of the early return, so ShownTotal gives 0 when there is no game.
  shownTotal_ = 0;
  auto* game = CutFoodGameManager::Instance();
  if (!game) return;
  // The smallest of the guest count and the four record sizes, so index i is valid in each of them
  // below. A negative count is taken as 0 before the cast, which would make it huge.
  const std::size_t guests = std::min<std::size_t>(
      {static_cast<std::size_t>(std::max(game->GuestNum, 0)), game->CutResultType.size(), game->SaveGuestNo.size(),
       game->SaveTargetPercent.size(), game->SaveResultPercent.size()});
  const std::size_t served = std::min<std::size_t>(static_cast<std::size_t>(std::max(game->NowStageNo, 0)), guests);
  const auto* players = CutFoodPlayerManager::Live();
  // Guests who came in may outnumber those served. With 5 guests, stage number 3 and charaCount 4,
  // rows 0 to 2 are served, row 3 is unserved with its own picture, and row 4 gets kind -1, the
  // empty seat.
  const std::size_t cameIn = players ? static_cast<std::size_t>(std::max(players->charaCount, 0)) : served;
  // The piece count and error records are not part of the size limit above, so they are read
  // through this; a missing entry counts as 0, which keeps the percent texts.
  auto at = [](const std::vector<int>& v, std::size_t i) { return i < v.size() ? v[i] : 0; };
  eng::GameObject* parent = contentsParent.Get();
  for (std::size_t i = 0; i < guests; ++i) {
    const bool isServed = i < served;
    const int kind = i < cameIn ? game->SaveGuestNo[i] : -1;
    const CutResultList grade = game->CutResultType[i];
    const int points = isServed ? cutfood::PointsOf(grade) : 0;
    shownTotal_ += points;
    eng::Log::Info(fmt::format("result row: guest {} kind {} {} grade {} points {}", i + 1, kind,
                               isServed ? "served" : "unserved", isServed ? GradeName(grade) : "NONE", points));
    // Without a template or parent no row is made, but the loop goes on so that the total and the
    // log still cover the guests.
    if (!baseContent || !parent) continue;
    eng::GameObject* rowObject = engine().Instantiate(*baseContent, parent);
    auto* row = rowObject ? rowObject->GetComponent<ResultBaseContent>() : nullptr;
    if (!row) {
      eng::Log::Warning("ResultManager: the row template has no ResultBaseContent");
      return;
    }
    if (isServed) {
      row->SetData(kind, game->SaveTargetPercent[i], game->SaveResultPercent[i], grade);
      if (const int pieces = at(game->SaveDivideNum, i); pieces > 0) row->SetPiecesRequest(pieces, at(game->SaveErrorPercent, i));
    } else {
      row->SetUnserved(kind);
    }
    contentsList.push_back(row->SelfRef<ResultBaseContent>());
  }
  eng::Log::Info(fmt::format("result total: {}", shownTotal_));
  // A mismatch is only logged; the screen shows the sum of its rows.
  if (shownTotal_ != game->GetScore(0))
    eng::Log::Warning(fmt::format("ResultManager: the rows add up to {} but the game scored {}", shownTotal_, game->GetScore(0)));
  if (auto* text = totalScore.Get()) text->SetText(std::to_string(shownTotal_));
  LayOutList(contentsList.size());
}

void ResultManager::LateUpdate() {
  const eng::GameObject* list = contentsParent.Get();
  if (!list || contentsList.empty()) return;
  const float offset = list->transform().localPosition().y;
  // The margin keeps a row active while it still overlaps an edge. With the defaults it is 40, so
  // a row stays on from y = 40 down to -640; scrolled up by 250, the row at -50 comes to 200 and
  // goes off.
  const float margin = rowSpacing * 0.4f;
  for (auto& ref : contentsList)
    if (auto* row = ref.Get()) {
      const float y = offset + row->transform().localPosition().y;  // from the window's top
      const bool inWindow = y <= margin && y >= -listHeight - margin;
      if (row->gameObject().activeSelf() != inWindow) row->gameObject().SetActive(inWindow);
    }
}

// Rows fill the window from its top; a list taller than the window scrolls.
void ResultManager::LayOutList(std::size_t rows) {
  // At least 1, so that an empty list doesn't divide by zero.
  const float n = static_cast<float>(std::max<std::size_t>(rows, 1));
  // With the default sizes, 3 rows would get 200 each and are held to 150, 5 rows get 120, and 8
  // rows would get 75 but keep 100 and overflow by 200.
  const float spacing = std::clamp(listHeight / n, rowSpacing, maxRowSpacing);
  for (std::size_t i = 0; i < contentsList.size(); ++i)
    if (auto* r = contentsList[i].Get())
      r->transform().SetLocalPosition({0.0f, -spacing * (static_cast<float>(i) + 0.5f), 0.0f});
  const float overflow = std::max(0.0f, spacing * n - listHeight);
  // Back to the top, as the list may still be scrolled from an earlier showing.
  if (auto* list = contentsParent.Get()) list->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (auto* s = scroll.Get()) {
    s->SetEndAnchorPos(0.0f, overflow, 0.0f);
    s->SetDisableFlg(overflow <= 0.0f);
  }
  if (auto* bar = scrollBarRoot.Get()) bar->SetActive(overflow > 0.0f);
}
