// The result screen: a row's picture, shares, stars and points by grade, the
// words of a row, and one row per guest with the total once the game is over.
#include "CutFoodScene.h"
#include "cutfood/ResultBaseContent.h"
#include "cutfood/ResultRowTexts.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Sprite.h"
#include "ui/SpriteController.h"

namespace {

using ResultScreenTest = CutFoodScene;

struct RowView {
  std::string picture, target, result, points;
  std::vector<std::string> stars;
};

RowView Read(ResultBaseContent& row) {
  RowView v;
  v.picture = row.charaImage->Sprite()->CurrentSpriteName();
  v.target = row.targetPercentText->GetText();
  v.result = row.resultPercentText->GetText();
  v.points = row.getScore->GetText();
  for (auto& star : row.rankStarsImage) v.stars.push_back(star->Sprite()->CurrentSpriteName());
  return v;
}

TEST_F(ResultScreenTest, ARowShowsTheGuestTheSharesTheStarsAndThePointsOfItsGrade) {
  eng::GameObject* rowObj = engine.Instantiate(content::kCutFoodResultRowTemplate);
  auto* row = rowObj->GetComponent<ResultBaseContent>();
  ASSERT_NE(row, nullptr);
  const std::string lit = "rank_star", unlit = "rank_star_none";

  row->SetData(4, 45, 52, CutResultList::GOOD);
  RowView v = Read(*row);
  EXPECT_EQ(v.picture, "guest_04");
  EXPECT_EQ(v.target, "45%");
  EXPECT_EQ(v.result, "52%");
  EXPECT_EQ(v.stars, (std::vector<std::string>{lit, unlit, unlit}));
  EXPECT_EQ(v.points, "300");

  row->SetData(7, 30, 31, CutResultList::PERFECT);
  v = Read(*row);
  EXPECT_EQ(v.picture, "guest_07");
  EXPECT_EQ(v.target, "30%");
  EXPECT_EQ(v.result, "31%");
  EXPECT_EQ(v.stars, (std::vector<std::string>{lit, lit, lit}));
  EXPECT_EQ(v.points, "1000");

  const std::vector<std::pair<CutResultList, std::vector<std::string>>> others{
      {CutResultList::EXCELLENT, {lit, lit, unlit}}, {CutResultList::BAD, {unlit, unlit, unlit}}};
  for (const auto& [grade, stars] : others) {
    row->SetData(0, 50, 50, grade);
    EXPECT_EQ(Read(*row).stars, stars);
  }
  EXPECT_EQ(Read(*row).points, "50");
  // Not a grade: stars and points stay.
  row->SetData(1, 20, 21, static_cast<CutResultList>(9));
  EXPECT_EQ(Read(*row).stars, (std::vector<std::string>{unlit, unlit, unlit}));
  EXPECT_EQ(Read(*row).points, "50");
  EXPECT_EQ(Read(*row).result, "21%");
  // A guest with no picture keeps the one shown, with a warning.
  eng::Log::Clear();
  row->SetData(99, 20, 21, CutResultList::BAD);
  EXPECT_TRUE(eng::Log::Contains("no guest picture 99", eng::LogLevel::Warning));

  // Equal pieces: the count asked and how far from equal, not two percents.
  row->SetData(3, 0, 0, CutResultList::EXCELLENT);
  row->SetPiecesRequest(3, 14);
  v = Read(*row);
  EXPECT_EQ(v.target, "3 pieces");
  EXPECT_EQ(v.result, "14% off");
  EXPECT_EQ(v.points, "500");

  // Not served: the guest greyed, a dash for the request, the cut and the
  // points, no stars; a guest who never came is the empty seat.
  row->SetUnserved(5);
  v = Read(*row);
  EXPECT_EQ(v.picture, "guest_05");
  EXPECT_LT(row->charaImage->Sprite()->GetColor().r, 1.0f);
  EXPECT_EQ(v.target, cutfood::NOT_SERVED);
  EXPECT_EQ(v.result, "not served");
  EXPECT_EQ(v.points, cutfood::NOT_SERVED);
  EXPECT_FALSE(row->rankStarsRoot->activeSelf());
  row->SetUnserved(-1);
  EXPECT_EQ(Read(*row).picture, "guest_none");
  // Served again (a row is reused only in tests): the stars and the colour come back.
  row->SetData(5, 40, 40, CutResultList::PERFECT);
  EXPECT_TRUE(row->rankStarsRoot->activeSelf());
  EXPECT_EQ(row->charaImage->Sprite()->GetColor(), glm::vec4(1.0f));
}

TEST(ResultRowTexts, ASharesRowReadsInPercentAndAPiecesRowInPiecesAndHowFarOff) {
  struct Case {
    int divide, target, result, error;
    const char* asked;
    const char* cut;
  };
  const Case cases[] = {
      {0, 35, 33, -2, "35%", "33%"},        {0, 50, 50, 0, "50%", "50%"},
      {3, 0, 0, 6, "3 pieces", "6% off"},   {4, 0, 0, -25, "4 pieces", "25% off"},
      {2, 0, 0, 0, "2 pieces", "even"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cutfood::AskedText(c.divide, c.target), c.asked);
    EXPECT_EQ(cutfood::CutText(c.divide, c.result, c.error), c.cut);
  }
}

TEST_F(ResultScreenTest, AfterTheGameEveryGuestHasARowAndTheTotalIsShown) {
  store.SetInt(GameSaveData::KEY_HIGH_LEVEL, 5);
  game->Init();
  Run(2);
  ASSERT_EQ(game->GuestNum, 6);
  for (int i = 0; i < game->GuestNum; ++i) {
    game->SaveGuestNo[static_cast<std::size_t>(i)] = i + 2;
    game->SaveTargetPercent[static_cast<std::size_t>(i)] = 20 + i;
    game->SaveResultPercent[static_cast<std::size_t>(i)] = 22 + i;
    game->CutResultType[static_cast<std::size_t>(i)] = static_cast<CutResultList>(i % 4);
    game->AddScore(0, cutfood::PointsOf(static_cast<CutResultList>(i % 4)));
  }
  game->NowStageNo = game->GuestNum;  // all served
  game->GameEnd();
  RunSeconds(1.1f);
  ASSERT_TRUE(result->rootObj->activeSelf());
  ASSERT_EQ(result->contentsList.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const RowView v = Read(*result->contentsList[static_cast<std::size_t>(i)]);
    EXPECT_EQ(v.picture, content::CutFoodGuestSprite(i + 2));
    EXPECT_EQ(v.target, std::to_string(20 + i) + "%");
    EXPECT_EQ(v.points, std::to_string(cutfood::PointsOf(static_cast<CutResultList>(i % 4))));
  }
  EXPECT_EQ(dynamic_cast<eng::render::TextMesh*>(result->totalScore.Get())->text(),
            std::to_string(1000 + 500 + 300 + 50 + 1000 + 500));
}

}  // namespace
