#pragma once
// The skin catalogue: the skins' character models, the skin buttons' order,
// the unlock thresholds and the prices (none: every skin is unlocked by play).
// Lives for the whole run: the main scene's builder keeps its object across
// scene loads.
//
// Skin numbers 0 to 3 unlock by the running total of game counts, 4 to 7 by
// the best count; a number out of range is logged, resets the skin in use to
// 0 and is answered with skin 0.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonCustom.h"
#include "platform/engine/Resources.h"
#include "skins/OrderInsertData.h"

class SkinListManager : public SingletonCustom<SkinListManager> {
 public:
  enum class Type { COMMON = 0, RARE = 1, LEGENDARY = 2 };
  static inline const std::array<const char*, 3> typeStr{"Common", "Rare", "Legendary"};

  struct Skin {
    std::shared_ptr<const eng::Template> chara;  // the character model
  };

  static constexpr int LEGENDARY_SKIN_NUM = 8;
  // Unlock thresholds by skin number: totals for 0 to 3, best counts for 4 to 7.
  static constexpr std::array<int, LEGENDARY_SKIN_NUM> legendarySkinLevel{0, 50, 100, 200, 10, 20, 30, 40};
  static constexpr int TOTAL_SKIN_LAST = 3;

  // Scene settings.
  std::vector<Skin> commonSkins, rareSkins;
  std::vector<Skin> legendarySkins;  // the catalogue, by skin number
  std::vector<OrderInsertData> selectCommonSkinOrderInsertData, selectRareSkinOrderInsertData;
  std::vector<OrderInsertData> selectLegendarySkinOrderInsertData;

  std::shared_ptr<const eng::Template> GetChara(Type _type, int _no);
  // A new copy of the skin's model under `parent`; nullptr only when the
  // catalogue is empty.
  eng::GameObject* CreateChara(int _no, eng::GameObject* parent = nullptr);
  int GetPrice(int _no);
  int GetNum() const { return static_cast<int>(legendarySkins.size()); }
  int GetAllNum() const { return GetNum(); }
  const std::vector<Skin>& GetSkinList() const { return legendarySkins; }
  // Computed on the first request and kept.
  const std::vector<int>& GetSelectSkinOrder();
  const std::vector<OrderInsertData>& GetOrderInsertData() const { return selectLegendarySkinOrderInsertData; }

  // The thresholds around a level, read as one list (see the unlock rule).
  static int GetPrevLegendaryLevel(int _stageNo);
  static int GetNextLegendaryLevel(int _stageNo);

  // The unlock rule for one skin: its threshold against the total (0 to 3)
  // or the best count (4 to 7).
  static bool IsQualified(int _no, int _allLevel, int _highLevel);
  // Unlocks (and saves) every skin the stored results qualify for; a skin
  // once unlocked stays so. Gives the qualifying skin numbers.
  std::vector<int> CheckUnlockLegendSkin();
  // The unlock rule run as a result is shown: gives the skins it unlocked just
  // now. Any such skin raises the new-skin badge of the title's Skin button,
  // which stays until the skin screen has been opened.
  std::vector<int> UnlockNewSkins();
  bool HasNewSkinBadge() const { return newSkinBadge; }
  void ClearNewSkinBadge() { newSkinBadge = false; }

  // A valid skin number: the number, or 0 after the error line and the
  // reset of the skin in use.
  int CheckNo(int _no);

 private:
  std::vector<int> selectSkinOrder;
  bool newSkinBadge = false;
};
