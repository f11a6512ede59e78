#pragma once
// The foods of the cut-food game: chooses each guest's request (a share in
// percent, or equal pieces) and food, makes the food under the player's food
// parent, and keeps the list of every live food and piece.
#include <array>
#include <string>
#include <vector>

#include "cutfood/FoodTable.h"
#include "core/SingletonCustom.h"
#include "platform/engine/Ref.h"

class CutFoodTarget;
namespace eng::render {
class MeshRenderer;
}

class CutFoodTargetManager : public SingletonCustom<CutFoodTargetManager> {
 public:
  using TargetType = cutfood::TargetType;
  using KnifeType = cutfood::KnifeType;

  static constexpr int TARGET_PERCENT_MIN = 20;
  static constexpr int TARGET_PERCENT_MAX = 80;
  static constexpr int TARGET_DIVIDE_NUM_MIN = 3;
  static constexpr int TARGET_DIVIDE_NUM_MAX = 4;

  // Scene settings: per player the parent of its food and pieces, and the
  // food templates by kind (resource names).
  std::vector<eng::Ref<eng::GameObject>> targetParent;
  std::vector<std::string> foodTemplates = DefaultFoodTemplates();

  bool IsTargetPercent = true;

  static std::vector<std::string> DefaultFoodTemplates();

  void CreateRandomCutFoodTarget(int _playerNo);
  // The food made, or nullptr (with a log line) when it could not be.
  eng::GameObject* CreateCutFoodTarget(TargetType _type, int _playerNo);
  void DestroyCutFoodTarget(int _playerNo);
  std::vector<eng::GameObject*> GetAllSliceObjects() const;
  std::vector<eng::render::MeshRenderer*> GetAllSliceObjMesh() const;

  void AddCutFoodTarget(CutFoodTarget* _target);
  void RemoveCutFoodTarget(CutFoodTarget* _target);
  void RemoveAllCutFoodTarget() { cutFoodTargetList.clear(); }
  std::vector<CutFoodTarget*> GetCutFoodTargetList(int _playerNo) const;
  std::size_t RegisteredCount() const { return cutFoodTargetList.size(); }

  void SettingRandomTargetPercent(int _playerNo);
  int GetTargetPercent(int _playerNo) const;
  void SetRandomTargetDivideNum();
  int GetTargetDivideNum() const { return targetDivideNum; }
  TargetType GetCreateTargetType(int _playerNo) const;
  KnifeType GetNowKnifeType(int _playerNo) const;

 private:
  static bool ValidPlayer(int _playerNo);
  eng::GameObject* Parent(int _playerNo) const;

  std::vector<eng::Ref<CutFoodTarget>> cutFoodTargetList;
  std::array<TargetType, 4> beforeCreateTargetType{TargetType::Max, TargetType::Max, TargetType::Max,
                                                   TargetType::Max};
  std::array<int, 4> targetPercent{};
  int targetDivideNum = 2;
};
