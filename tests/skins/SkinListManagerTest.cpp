/*
 * Checks how skins are unlocked, created, ordered and priced. The static rules and
 * ComputeSkinOrder are tested without a scene; the rest use a manager with eight named templates
 * on a running engine, whose results and choices go through GameSaveData into the fixture's memory
 * store. An invalid skin number leads to skin 0 and also rewrites the saved choice, so those tests
 * set a choice first and read it back.
 */
#include <gtest/gtest.h>

#include "SkinTestScene.h"
#include "skins/SkinListManager.h"

namespace {

using skin_test::SkinTestScene;

class SkinListTest : public SkinTestScene {
 protected:
  void SetUp() override {
    SkinTestScene::SetUp();
    list = &engine.CreateObject("SkinList").AddComponent<SkinListManager>();
    for (int i = 0; i < 8; ++i) {
      auto tmpl = std::make_shared<eng::Template>();
      tmpl->name = "Chara_" + std::to_string(i);
      // The index is captured by value because the builder can run after the loop variable is
      // gone.
      tmpl->build = [i](eng::GameObject& root) { root.SetName("Chara_" + std::to_string(i)); };
      list->legendarySkins.push_back({tmpl});
    }
  }
  SkinListManager* list = nullptr;
};

// Each limit exactly reached unlocks; one below does not. Totals drive 0 to 3,
// best counts 4 to 7, and neither counts for the other.
TEST(SkinUnlockRule, ThresholdsAtAndOneBelowEachLimit) {
  for (int no = 0; no < 8; ++no) {
    const int limit = SkinListManager::legendarySkinLevel[static_cast<std::size_t>(no)];
    const bool byTotal = no <= 3;
    // Puts the level into the one result this skin depends on and leaves the other at 0.
    const auto qualifies = [&](int level) {
      return byTotal ? SkinListManager::IsQualified(no, level, 0) : SkinListManager::IsQualified(no, 0, level);
    };
    EXPECT_TRUE(qualifies(limit)) << "skin " << no;
    // A limit of 0 has no level below it to test.
    if (limit > 0) {
      EXPECT_FALSE(qualifies(limit - 1)) << "skin " << no;
      // The other result, however high, is not the one this skin asks for.
      EXPECT_FALSE(byTotal ? SkinListManager::IsQualified(no, limit - 1, 99999)
                           : SkinListManager::IsQualified(no, 99999, limit - 1))
          << "skin " << no;
    }
  }
  // 8 and -1 lie just outside the eight skins, so even huge results do not qualify them.
  EXPECT_FALSE(SkinListManager::IsQualified(8, 99999, 99999));
  EXPECT_FALSE(SkinListManager::IsQualified(-1, 99999, 99999));
}

TEST_F(SkinListTest, FreshPlayerGetsSkinZeroOnly) {
  EXPECT_EQ(list->CheckUnlockLegendSkin(), std::vector<int>({0}));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(GameSaveData::IsUnlockSkin(i), i == 0) << i;
}

TEST_F(SkinListTest, GamesOfThirtyAndTwentyFiveUnlockByTotalAndBest) {
  // Counts 30 and 25: total 55, best 30.
  GameSaveData::AddAllLevel(30);
  GameSaveData::SetHighLevel(30);
  GameSaveData::AddAllLevel(25);
  // The lower 25 must not replace the best of 30, or skin 6, which needs 30, would stay locked.
  GameSaveData::SetHighLevel(25);
  // Total 55 passes 50 but not 100, giving skins 0 and 1; best 30 passes 10, 20 and 30 but not 40,
  // giving 4, 5 and 6.
  EXPECT_EQ(list->CheckUnlockLegendSkin(), std::vector<int>({0, 1, 4, 5, 6}));
  for (int i : {2, 3, 7}) EXPECT_FALSE(GameSaveData::IsUnlockSkin(i)) << i;
  // Unlocked stays unlocked, whatever the results read later.
  store.SetInt(GameSaveData::KEY_ALL_LEVEL, 0);
  // With the total back at 0 skin 1 no longer qualifies, so only its saved flag keeps it unlocked.
  list->CheckUnlockLegendSkin();
  EXPECT_TRUE(GameSaveData::IsUnlockSkin(1));
}

TEST_F(SkinListTest, OutOfRangeNumbersLogFallBackToSkinZeroAndResetTheChoice) {
  for (int bad : {9, 8, -1}) {
    // A nonzero choice is stored on each pass so that the reset to 0 can be seen.
    GameSaveData::SetSelectSkinNo(5);
    eng::Log::Clear();
    auto chara = list->GetChara(SkinListManager::Type::LEGENDARY, bad);
    ASSERT_TRUE(chara);
    EXPECT_EQ(chara->name, "Chara_0");
    EXPECT_TRUE(eng::Log::Contains("キャラ番号が存在しません！ --> " + std::to_string(bad), eng::LogLevel::Error));
    EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 0);
  }
  GameSaveData::SetSelectSkinNo(3);
  eng::GameObject* made = list->CreateChara(12);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "Chara_0");
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 0);
  // Every valid number has no price, and asking keeps the choice.
  GameSaveData::SetSelectSkinNo(3);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(list->GetPrice(i), -1);
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 3);
  // The price is -1 for valid and invalid numbers alike; only the reset choice tells them apart.
  EXPECT_EQ(list->GetPrice(8), -1);
  EXPECT_EQ(GameSaveData::GetSelectSkinNo(), 0);
}

TEST(SkinOrder, InsertEntriesPullSkinsForward) {
  EXPECT_EQ(ComputeSkinOrder(8, {}), std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(ComputeSkinOrder(8, {{2, {6, 7}}}), std::vector<int>({0, 1, 2, 6, 7, 3, 4, 5}));
  // Skin 7 moves up behind 0, but its own entry does not bring 3 along: 3 keeps its place after 2.
  EXPECT_EQ(ComputeSkinOrder(8, {{0, {7}}, {7, {3}}}), std::vector<int>({0, 7, 1, 2, 3, 4, 5, 6}));
  // A settings error: a skin out of range, or one already placed, is logged
  // and skipped; every skin keeps exactly one button.
  eng::Log::Clear();
  // 1 is already placed and 9 does not exist, which makes the two log lines; 5 is still pulled
  // forward.
  EXPECT_EQ(ComputeSkinOrder(8, {{2, {1, 9, 5}}}), std::vector<int>({0, 1, 2, 5, 3, 4, 6, 7}));
  EXPECT_EQ(eng::Log::Count("not waiting in the order"), 2u);
}

TEST_F(SkinListTest, OrderIsComputedOnceAndKept) {
  list->selectLegendarySkinOrderInsertData = {{2, {6, 7}}};
  const std::vector<int> first = list->GetSelectSkinOrder();
  // Without the entry a fresh computation would give 0 to 7 in plain order, so an equal result
  // proves the first one was kept.
  list->selectLegendarySkinOrderInsertData.clear();
  EXPECT_EQ(list->GetSelectSkinOrder(), first);
  EXPECT_EQ(first, std::vector<int>({0, 1, 2, 6, 7, 3, 4, 5}));
}

TEST(SkinLevels, PreviousAndNextThresholds) {
  struct Case {
    int level, prev, next;
  };
  // The expected pairs follow the limits in skin order (0, 50, 100, 200, 10, 20, 30, 40), not by
  // size. So 10 and 25 give the first two, 0 and 50, while 41, 50 and 60, all above the final 40,
  // give the last two, 30 and 40. Zero and negative levels give 0 for both.
  for (const Case c : {Case{25, 0, 50}, Case{0, 0, 0}, Case{60, 30, 40}, Case{50, 30, 40}, Case{10, 0, 50},
                       Case{-5, 0, 0}, Case{41, 30, 40}})
  {
    EXPECT_EQ(SkinListManager::GetPrevLegendaryLevel(c.level), c.prev) << c.level;
    EXPECT_EQ(SkinListManager::GetNextLegendaryLevel(c.level), c.next) << c.level;
  }
}

}  // namespace
