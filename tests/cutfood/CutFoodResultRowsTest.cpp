// The result screen after real games: each row's picture is the guest who
// stood at the counter, and when the time runs out with guests still
// waiting, their rows read as not served, worth nothing, and the total is
// the sum of the rows (the log lines tell each row and the total).
#include <cmath>

#include <fmt/format.h>

#include "CutFoodGameFixture.h"
#include "content/CutFoodTemplates.h"
#include "cutfood/GuestCharacter.h"
#include "cutfood/ResultBaseContent.h"
#include "cutfood/ResultRowTexts.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Sprite.h"
#include "ui/SpriteController.h"

namespace {

class CutFoodResultRowsTest : public CutFoodGameFixture {
 protected:
  // The kind of the guest standing at the counter (the one before may still
  // be walking out), from the template it was made from.
  int KindAtCounter() {
    auto* players = Players();
    if (!players) return -1;
    const GuestCharacter* standing = nullptr;
    for (const auto& ref : players->charaList)
      if (const GuestCharacter* g = ref.Get())
        if (std::abs(g->transform().localPosition().x - GuestCharacter::STANDBY_LOCAL_POS_X) < 0.01f) standing = g;
    if (!standing) return -1;
    const std::string& name = standing->gameObject().name();
    const auto cut = name.rfind('_');
    return cut == std::string::npos ? -1 : std::stoi(name.substr(cut + 1));
  }
  // Serves the guest at the counter with an aimed swipe; returns the kind served.
  int ServeOne() {
    EXPECT_TRUE(WaitForKnife());
    const int kind = KindAtCounter();
    const int served = Game()->NowStageNo;
    CutFoodTargetManager* t = Targets();
    t->IsTargetPercent = true;
    EXPECT_TRUE(SwipeShare(*Food(), static_cast<float>(t->GetTargetPercent(0)) / 100.0f));
    EXPECT_GT(RunUntil([&] { return Game()->NowStageNo == served + 1; }, 600), 0);
    return kind;
  }
  static std::string Picture(ResultBaseContent& row) { return row.charaImage->Sprite()->CurrentSpriteName(); }
  static std::string Text(const eng::Ref<eng::TextTarget>& t) { return t->GetText(); }
};

TEST_F(CutFoodResultRowsTest, EachRowShowsTheGuestWhoWasServed) {
  store.SetInt(GameSaveData::KEY_HIGH_LEVEL, 3);
  ASSERT_TRUE(EnterCutFood());
  std::vector<int> kinds;
  for (int g = 0; g < Game()->GuestNum; ++g) kinds.push_back(ServeOne());
  ASSERT_GT(RunUntil([&] { return Active("ResultRoot"); }, 300), 0);
  auto& rows = ResultManager::Instance()->contentsList;
  ASSERT_EQ(rows.size(), kinds.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Picture(*rows[i]), content::CutFoodGuestSprite(kinds[i]));
    EXPECT_EQ(Game()->SaveGuestNo[i], kinds[i]);
  }
}

// Two guests served, then the clock runs out on the third: nine rows, the
// first two graded, the third (at the counter) and any guest already in
// line greyed, the rest empty seats.
TEST_F(CutFoodResultRowsTest, ATimeUpLeavesTheWaitingGuestsUnservedAndTheTotalIsTheSumOfTheRows) {
  store.SetInt(GameSaveData::KEY_HIGH_LEVEL, 7);
  ASSERT_TRUE(EnterCutFood());
  ASSERT_EQ(Game()->GuestNum, 9);
  const int first = ServeOne(), second = ServeOne();
  ASSERT_TRUE(WaitForKnife());
  const int waiting = KindAtCounter();
  eng::Log::Clear();
  Game()->RunDownLimitTime(0, Game()->GetLimitTime(0) + 1.0f);
  ASSERT_GT(RunUntil([&] { return Active("ResultRoot"); }, 300), 0);

  auto& rows = ResultManager::Instance()->contentsList;
  ASSERT_EQ(rows.size(), 9u);
  int sum = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    const CutResultList grade = Game()->CutResultType[i];
    const int points = cutfood::PointsOf(grade);
    sum += points;
    EXPECT_EQ(Text(rows[i]->getScore), std::to_string(points));
    EXPECT_TRUE(rows[i]->rankStarsRoot->activeSelf());
    static constexpr const char* kNames[] = {"PERFECT", "EXCELLENT", "GOOD", "BAD"};
    EXPECT_TRUE(eng::Log::Contains(fmt::format("result row: guest {} kind {} served grade {} points {}", i + 1,
                                               i == 0 ? first : second, kNames[static_cast<int>(grade)], points)));
  }
  EXPECT_EQ(Picture(*rows[0]), content::CutFoodGuestSprite(first));
  EXPECT_EQ(Picture(*rows[1]), content::CutFoodGuestSprite(second));
  EXPECT_EQ(Picture(*rows[2]), content::CutFoodGuestSprite(waiting));
  EXPECT_GE(Players()->charaCount, 3) << "the guest at the counter came";
  for (std::size_t i = 2; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(rows[i]->getScore), cutfood::NOT_SERVED) << "no points";
    EXPECT_EQ(Text(rows[i]->resultPercentText), cutfood::NOT_SERVED_CUT);
    EXPECT_FALSE(rows[i]->rankStarsRoot->activeSelf()) << "no stars";
    const bool came = static_cast<int>(i) < Players()->charaCount;
    const int kind = came ? Game()->SaveGuestNo[i] : -1;
    EXPECT_EQ(Picture(*rows[i]), came ? content::CutFoodGuestSprite(kind) : "guest_none");
    EXPECT_TRUE(eng::Log::Contains(fmt::format("result row: guest {} kind {} unserved grade NONE points 0", i + 1, kind)));
  }
  EXPECT_EQ(sum, Game()->GetScore(0));
  EXPECT_EQ(Shown("TotalScore"), std::to_string(sum));
  EXPECT_TRUE(eng::Log::Contains(fmt::format("result total: {}", sum)));
  EXPECT_FALSE(eng::Log::Contains("add up to", eng::LogLevel::Warning));
}

// Nine rows do not fit the window: the list scrolls by its bar, and the
// rows stay in their order.
TEST_F(CutFoodResultRowsTest, NineRowsScrollByTheBar) {
  store.SetInt(GameSaveData::KEY_HIGH_LEVEL, 7);
  ASSERT_TRUE(EnterCutFood());
  Game()->RunDownLimitTime(0, Game()->GetLimitTime(0) + 1.0f);
  ASSERT_GT(RunUntil([&] { return Active("ResultRoot"); }, 300), 0);
  EXPECT_TRUE(Active("RowsScrollBar"));
  eng::GameObject* list = engine.Find("Rows");
  ASSERT_NE(list, nullptr);
  const float before = list->transform().localPosition().y;
  // A drag up over the list moves it up, no further than its last row.
  Swipe({375.0f, 500.0f}, {375.0f, 1100.0f}, 20);
  RunSeconds(2.0f);
  const float after = list->transform().localPosition().y;
  EXPECT_GT(after, before + 100.0f);
  EXPECT_LE(after, 9 * 100.0f - 600.0f + 0.5f);
}

}  // namespace
