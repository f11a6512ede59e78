#pragma once
// The cut-food scene and the life of each guest: guests walk in one after
// another, the knife is enabled when a guest has arrived, a reported cut is
// graded and served on a plate, the guest reacts and walks out, and the next
// food and guest come until every guest has been served. Also the record of
// recently seen guest kinds, the plates and the board, and the decorations
// bought with upgrades.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "cutfood/CutFoodReceivers.h"
#include "cutfood/CutFoodRules.h"
#include "cutfood/CutResultList.h"
#include "cutfood/PresentationType.h"
#include "core/SingletonCustom.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sequence.h"

class CutFoodPlayer;
class GuestCharacter;
namespace eng {
class Camera;
class GameObject;
namespace render {
class Material;
}
}  // namespace eng

class CutFoodPlayerManager : public SingletonCustom<CutFoodPlayerManager>,
                             public CutFoodCutReceiver,
                             public CutFoodWorldView {
 public:
  static constexpr float CHARA_INIT_LOCAL_POS_X = 5.0f;
  static constexpr std::size_t CHARA_HISTORY_MAX = 20;
  static inline const char* const PREF_SELECT_CHARA_NO_ARRAY = "PREF_SELECT_CHARA_NO_ARRAY";

  // Scene settings.
  std::vector<eng::Ref<CutFoodPlayer>> player;
  std::vector<eng::Ref<eng::Camera>> worldCamera;
  std::vector<std::shared_ptr<const eng::Template>> guestTemplates;
  eng::Ref<eng::GameObject> charaCreateAnchor;
  std::vector<eng::Ref<eng::GameObject>> decorationObj;
  std::shared_ptr<const eng::Template> corationObj;  // the sparkle of a fresh decoration
  eng::Ref<eng::GameObject> cuttingBoard;
  std::array<eng::Ref<eng::GameObject>, 6> presentationObj;
  using Materials = std::vector<std::shared_ptr<eng::render::Material>>;
  Materials dishMaterials, longDishMaterials, woodDishMaterials;

  int PlayerNum = 1;
  std::vector<eng::Ref<GuestCharacter>> charaList;
  int charaCount = 0;

  void Init();
  void UpdateMethod();
  void GameStart();
  void CutStandby();
  void CutFood(int _no, int _resultPer) override;
  static std::vector<std::string> LoadSelectCharaNoArray();
  static void SaveSelectCharaNoArray(int _addNo);
  void EndCamera();
  eng::Camera* GetWorldCamera(int _no) const override;
  CutFoodPlayer* GetPlayer(int _no) const;
  std::vector<int> GetRankArray() const;
  void ShowDecoration(int _level) override;
  void PlayPresentation();
  void HidePresentationObj();
  void DebugAddMoney();

  // The guest kind a fresh guest gets: drawn among the kinds not remembered.
  int DrawGuestKind();
  // How many graded cuts have begun their sequence (for the game's own checks).
  int GradedCuts() const { return gradedCuts; }
  // From an accepted cut until it is banked (or given back for another
  // swipe), and while the knife is down: the game may not end meanwhile.
  bool IsCutInProgress(int _no) const;

 private:
  void CreateGuestChara();
  eng::Sequence _CutIntervalDirection(int _no, cutfood::CutOutcome _outcome);
  void CheckEqualPieces(int _no);
  const Materials* MaterialsOf(PresentationType type) const;
  void SpreadOnPlate(const std::vector<eng::GameObject*>& pieces);
  void WatchFoodInView();

  int gradedCuts = 0;
  bool cutInProgress = false;
  struct Watched {
    eng::Ref<eng::GameObject> object;
    glm::vec3 localMiddle{0.0f};
    bool reported = false;  // already told it left the view
  };
  std::vector<Watched> watched;  // the foods and pieces kept in sight
};
