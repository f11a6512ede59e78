/*
 * Serves skin models by number and turns stored results into unlocked skins. Lookups pass through
 * CheckNo, which swaps a bad number for 0 and also changes the saved selection.
 * CheckUnlockLegendSkin compares the stored levels with the thresholds and writes the unlocks to
 * GameSaveData; UnlockNewSkins wraps it to find out which are new and to raise the badge.
 */
#include "skins/SkinListManager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "save/GameSaveData.h"

int SkinListManager::CheckNo(int _no) {
  if (_no >= 0 && _no < GetNum()) return _no;
  eng::Log::Error("キャラ番号が存在しません！ --> " + std::to_string(_no));
  GameSaveData::SetSelectSkinNo(0);
  return 0;
}

std::shared_ptr<const eng::Template> SkinListManager::GetChara(Type /*_type*/, int _no) {
  const int no = CheckNo(_no);
  // CheckNo answers 0 even for an empty catalogue, so this test must come before the indexing.
  if (legendarySkins.empty()) return nullptr;
  return legendarySkins[static_cast<std::size_t>(no)].chara;
}

eng::GameObject* SkinListManager::CreateChara(int _no, eng::GameObject* parent) {
  const std::shared_ptr<const eng::Template> chara = GetChara(Type::LEGENDARY, _no);
  if (!chara) {
    eng::Log::Error("SkinListManager: no character model for skin " + std::to_string(_no));
    return nullptr;
  }
  return engine().Instantiate(*chara, parent);
}

int SkinListManager::GetPrice(int _no) {
  // Called for its error line and reset alone; the price is -1 for any skin.
  CheckNo(_no);
  return -1;
}

const std::vector<int>& SkinListManager::GetSelectSkinOrder() {
  // A non-empty order is kept, so later changes to the catalogue or the insert data do not reach
  // it.
  if (selectSkinOrder.empty()) selectSkinOrder = ComputeSkinOrder(GetNum(), selectLegendarySkinOrderInsertData);
  return selectSkinOrder;
}

int SkinListManager::GetNextLegendaryLevel(int _stageNo) {
  const auto& L = legendarySkinLevel;
  const std::size_t n = L.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (L[0] >= _stageNo) return L[0];
    if (L[n - 1] < _stageNo) return L[n - 1];
    if (i + 1 < n && L[i] < _stageNo && L[i + 1] >= _stageNo) return L[i + 1];
  }
  return 0;
}

int SkinListManager::GetPrevLegendaryLevel(int _stageNo) {
  const auto& L = legendarySkinLevel;
  const std::size_t n = L.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (L[0] >= _stageNo) return 0;
    if (L[n - 1] < _stageNo) return L[n - 2];
    if (i + 1 < n && L[i] < _stageNo && L[i + 1] >= _stageNo) return L[i];
  }
  return 0;
}

// With a total of 120 and a best of 15, skins 0, 1 and 2 qualify by the total and skin 4 by the
// best.
bool SkinListManager::IsQualified(int _no, int _allLevel, int _highLevel) {
  if (_no < 0 || _no >= LEGENDARY_SKIN_NUM) return false;
  const int level = _no <= TOTAL_SKIN_LAST ? _allLevel : _highLevel;
  return level >= legendarySkinLevel[static_cast<std::size_t>(_no)];
}

std::vector<int> SkinListManager::CheckUnlockLegendSkin() {
  std::vector<int> qualified;
  const int all = GameSaveData::GetAllLevel();
  const int high = GameSaveData::GetHighLevel();
  // The catalogue may be shorter or longer than the threshold table; the smaller count keeps both
  // in range.
  const int count = std::min(GetNum(), LEGENDARY_SKIN_NUM);
  for (int i = 0; i < count; ++i) {
    if (!IsQualified(i, all, high)) continue;
    if (!GameSaveData::IsUnlockSkin(i)) {
      GameSaveData::SetUnlockSkin(i);
      // With the play time so far, for a picture of how long each skin takes.
      eng::Log::Info(
          fmt::format("skin unlocked: {} after {:.1f} s (total {}, best {})", i, engine().clock().time(), all, high));
    }
    // Skins unlocked earlier are included as long as they qualify.
    qualified.push_back(i);
  }
  return qualified;
}

std::vector<int> SkinListManager::UnlockNewSkins() {
  std::vector<int> locked;
  const int count = std::min(GetNum(), LEGENDARY_SKIN_NUM);
  // The starting skin (no threshold) is every player's from the first game: not news.
  for (int i = 0; i < count; ++i)
    if (legendarySkinLevel[static_cast<std::size_t>(i)] > 0 && !GameSaveData::IsUnlockSkin(i)) locked.push_back(i);
  // The locked skins must be gathered before this call, because afterwards the save no longer
  // tells new unlocks from old ones.
  CheckUnlockLegendSkin();
  std::vector<int> unlocked;
  for (const int i : locked)
    if (GameSaveData::IsUnlockSkin(i)) unlocked.push_back(i);
  if (!unlocked.empty()) newSkinBadge = true;
  return unlocked;
}
