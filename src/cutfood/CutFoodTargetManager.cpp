/*
 * Makes each request in a fixed order: the mode is drawn first, then the share or the number of
 * pieces, then a food kind that suits the mode. The food is created under the player's parent and
 * enters the target list through its own Init; pieces enter the same way when the slicer calls
 * theirs. The percent and the last food kind are kept per player, while the mode and the number of
 * pieces are single values for the whole manager.
 */
#include "cutfood/CutFoodTargetManager.h"

#include <algorithm>

#include "cutfood/CutFoodTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/MeshRenderer.h"
#include "save/GameSaveData.h"

std::vector<std::string> CutFoodTargetManager::DefaultFoodTemplates() {
  std::vector<std::string> names;
  // A template's place in the list is its kind's number, which CreateCutFoodTarget uses as the
  // index, so the order must match TargetType.
  for (int kind = 0; kind < cutfood::TARGET_TYPE_COUNT; ++kind)
    names.push_back(cutfood::FoodTemplateName(static_cast<TargetType>(kind)));
  return names;
}

bool CutFoodTargetManager::ValidPlayer(int _playerNo) {
  // Four is the length of the per-player arrays, so a number that passes here can index them.
  if (_playerNo >= 0 && _playerNo < 4) return true;
  eng::Log::Warning("CutFoodTargetManager: no player " + std::to_string(_playerNo));
  return false;
}

eng::GameObject* CutFoodTargetManager::Parent(int _playerNo) const {
  // The parents come from the scene and may be fewer than four, so the list's own size is checked
  // instead of ValidPlayer.
  if (_playerNo < 0 || static_cast<std::size_t>(_playerNo) >= targetParent.size()) return nullptr;
  return targetParent[static_cast<std::size_t>(_playerNo)].Get();
}

void CutFoodTargetManager::CreateRandomCutFoodTarget(int _playerNo) {
  if (!ValidPlayer(_playerNo)) return;
  eng::Random& random = engine().random();
  // The upper end is excluded: 0 to 69 choose a percent request and 70 to 99 equal pieces, a 70 to
  // 30 split.
  if (random.Range(0, 100) < 70) {
    IsTargetPercent = true;
    SettingRandomTargetPercent(_playerNo);
  } else {
    IsTargetPercent = false;
    SetRandomTargetDivideNum();
  }
  const bool tutorial = !GameSaveData::IsPlayedTutorial();
  // Until the tutorial has been played the drawn mode is overruled: the request is a percent one,
  // and its target is 50.
  if (tutorial) {
    IsTargetPercent = true;
    SettingRandomTargetPercent(_playerNo);
  }
  const TargetType before = beforeCreateTargetType[static_cast<std::size_t>(_playerNo)];
  TargetType food = before;
  // Starting with the previous kind forces at least one draw, and drawing goes on until the kind
  // changes. The pool in use must therefore hold at least two different kinds, or the loop would
  // not end.
  while (food == before) {
    if (IsTargetPercent) {
      food = static_cast<TargetType>(random.Range(0, cutfood::TARGET_TYPE_COUNT));
    } else {
      const int pick = random.Range(0, static_cast<int>(cutfood::DIVIDE_TARGET_NO.size()));
      food = static_cast<TargetType>(cutfood::DIVIDE_TARGET_NO[static_cast<std::size_t>(pick)]);
    }
  }
  // Chosen after the loop, so a tutorial food may be the same kind as the one before.
  if (tutorial) {
    static constexpr std::array<TargetType, 3> kTutorialFoods{TargetType::Lemon, TargetType::Orange,
                                                              TargetType::WaterMelon};
    food = kTutorialFoods[static_cast<std::size_t>(random.Range(0, 3))];
  }
  // Also the source for GetCreateTargetType and GetNowKnifeType, so it must be set for each new
  // food.
  beforeCreateTargetType[static_cast<std::size_t>(_playerNo)] = food;
  eng::Log::Info(std::string("food: ") + cutfood::TargetTypeName(food));
  CreateCutFoodTarget(food, _playerNo);
}

eng::GameObject* CutFoodTargetManager::CreateCutFoodTarget(TargetType _type, int _playerNo) {
  const int kind = static_cast<int>(_type);
  if (kind < 0 || static_cast<std::size_t>(kind) >= foodTemplates.size()) {
    eng::Log::Warning("CutFoodTargetManager: no food template for kind " + std::to_string(kind));
    return nullptr;
  }
  eng::GameObject* parent = Parent(_playerNo);
  if (!parent) {
    eng::Log::Warning("CutFoodTargetManager: no food parent for player " + std::to_string(_playerNo));
    return nullptr;
  }
  eng::GameObject* food = engine().Instantiate(foodTemplates[static_cast<std::size_t>(kind)], parent);
  if (!food) return nullptr;
  auto* target = food->GetComponent<CutFoodTarget>();
  if (!target) {
    eng::Log::Warning("CutFoodTargetManager: the food template has no CutFoodTarget: " + food->name());
    // The food stays in the scene but is not registered, so GetCutFoodTargetList does not return
    // it to the slicer.
    return food;
  }
  // The owner is set before Init puts the food in the list, since list queries select by this
  // number.
  target->TargetPlayerNo = _playerNo;
  target->Init();
  return food;
}

void CutFoodTargetManager::DestroyCutFoodTarget(int _playerNo) {
  // Walking up by index relies on Destroy only queueing the child; if children left the parent at
  // once, every second one would be skipped.
  if (eng::GameObject* parent = Parent(_playerNo))
    for (std::size_t i = 0; i < parent->childCount(); ++i) engine().Destroy(parent->GetChild(i));
  // Clears the entries of all players, not just those under this parent.
  RemoveAllCutFoodTarget();
}

// Pieces already cut again this frame (going at its end) are left out.
std::vector<eng::GameObject*> CutFoodTargetManager::GetAllSliceObjects() const {
  std::vector<eng::GameObject*> out;
  if (eng::GameObject* parent = Parent(0))
    for (std::size_t i = 0; i < parent->childCount(); ++i)
      if (eng::GameObject* child = parent->GetChild(i); !child->IsDestroyQueued()) out.push_back(child);
  return out;
}

std::vector<eng::render::MeshRenderer*> CutFoodTargetManager::GetAllSliceObjMesh() const {
  std::vector<eng::render::MeshRenderer*> all, out;
  // Searches below the children too, so renderers nested inside a food are found; without a parent
  // the result is empty.
  if (eng::GameObject* parent = Parent(0)) parent->GetComponentsInChildren(all);
  for (eng::render::MeshRenderer* r : all)
    if (!r->gameObject().IsDestroyQueued()) out.push_back(r);
  return out;
}

void CutFoodTargetManager::AddCutFoodTarget(CutFoodTarget* _target) {
  if (!_target) return;
  for (const auto& t : cutFoodTargetList)
    if (t.Get() == _target) return;  // a piece's Init after the slicer's: listed once
  // The list holds references and does not own the targets, so readers must check each for null.
  cutFoodTargetList.push_back(_target->SelfRef<CutFoodTarget>());
}

void CutFoodTargetManager::RemoveCutFoodTarget(CutFoodTarget* _target) {
  cutFoodTargetList.erase(std::remove_if(cutFoodTargetList.begin(), cutFoodTargetList.end(),
                                         [&](const eng::Ref<CutFoodTarget>& t) {
                                           // Entries that are already empty are swept out along
                                           // with the given target.
                                           return t.IsEmpty() || t.Get() == _target;
                                         }),
                          cutFoodTargetList.end());
}

std::vector<CutFoodTarget*> CutFoodTargetManager::GetCutFoodTargetList(int _playerNo) const {
  std::vector<CutFoodTarget*> out;
  for (const auto& t : cutFoodTargetList)
    if (CutFoodTarget* target = t.Get(); target && !target->IsDestroyQueued() && target->TargetPlayerNo == _playerNo)
      out.push_back(target);
  return out;
}

void CutFoodTargetManager::SettingRandomTargetPercent(int _playerNo) {
  if (!ValidPlayer(_playerNo)) return;
  // The + 1 makes 80 itself possible, as the upper end of the range is excluded.
  targetPercent[static_cast<std::size_t>(_playerNo)] =
      GameSaveData::IsPlayedTutorial() ? engine().random().Range(TARGET_PERCENT_MIN, TARGET_PERCENT_MAX + 1) : 50;
}

int CutFoodTargetManager::GetTargetPercent(int _playerNo) const {
  return ValidPlayer(_playerNo) ? targetPercent[static_cast<std::size_t>(_playerNo)] : 0;
}

void CutFoodTargetManager::SetRandomTargetDivideNum() {
  // Gives 3 or 4 pieces once the tutorial has been played, otherwise 2.
  targetDivideNum = GameSaveData::IsPlayedTutorial()
                        ? engine().random().Range(TARGET_DIVIDE_NUM_MIN, TARGET_DIVIDE_NUM_MAX + 1)
                        : 2;
}

cutfood::TargetType CutFoodTargetManager::GetCreateTargetType(int _playerNo) const {
  // Max stands for both a player without a food so far and an invalid player number.
  return ValidPlayer(_playerNo) ? beforeCreateTargetType[static_cast<std::size_t>(_playerNo)] : TargetType::Max;
}

// Before the first food there is no knife to look up: the small one.
cutfood::KnifeType CutFoodTargetManager::GetNowKnifeType(int _playerNo) const {
  return cutfood::KnifeTypeOf(GetCreateTargetType(_playerNo));
}
