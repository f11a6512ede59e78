// A whole game driven the way the guests' manager will drive it: a request
// and a food per guest, a cut through the camera, the report graded and
// recorded, the foods cleared, and after the last guest the result screen
// with a row per guest and the total.
#include "CutFoodScene.h"
#include "cutfood/ResultBaseContent.h"
#include "platform/render/TextMesh.h"

namespace {

using GameFlowTest = CutFoodScene;

TEST_F(GameFlowTest, EveryGuestIsServedGradedAndListedOnTheResultScreen) {
  GameSaveData::SetPlayedTutorial();
  store.SetInt(GameSaveData::KEY_HIGH_LEVEL, 5);
  game->Init();
  Run(2);
  ASSERT_TRUE(game->IsGameStart());
  int expectedScore = 0;
  for (int guest = 0; guest < game->GuestNum; ++guest) {
    SCOPED_TRACE(guest);
    // Percent requests only here: the equal-pieces count of pieces is the guests' own rule.
    do {
      targets->DestroyCutFoodTarget(0);
      Run(1);
      targets->CreateRandomCutFoodTarget(0);
    } while (!targets->IsTargetPercent);
    Run(1);
    for (CutFoodTarget* t : targets->GetCutFoodTargetList(0)) t->IsCut = true;
    const std::size_t before = reports->reports.size();
    // A cut a little left of the middle, across the board.
    slicer->Split(Screen({-0.04f, 0.1f, -0.6f}), Screen({-0.04f, 0.1f, 0.6f}));
    ASSERT_TRUE(slicer->IsSplitSuccess);
    ASSERT_EQ(reports->reports.size(), before + 1);

    // What the guests' manager does with the report: the piece on the
    // target's side of 50, graded by its error.
    const int target = targets->GetTargetPercent(0);
    int r = reports->reports.back();
    if ((r > 50 && target < 50) || (r < 50 && target > 50)) r = 100 - r;
    const int error = r - target;
    const CutResultList grade = cutfood::GradeCut(error, true);
    game->AddCutCount(0, 1);
    game->MinusSingleLimitTime(0, std::abs(error));
    game->AddScore(0, cutfood::PointsOf(grade));
    expectedScore += cutfood::PointsOf(grade);
    const auto at = static_cast<std::size_t>(game->NowStageNo);
    game->CutResultType[at] = grade;
    game->SaveGuestNo[at] = guest;
    game->SaveTargetPercent[at] = target;
    game->SaveResultPercent[at] = r;
    game->NowStageNo += 1;
    targets->DestroyCutFoodTarget(0);
    RunSeconds(0.6f);
    EXPECT_EQ(foodParent->childCount(), 0u);
  }
  EXPECT_EQ(game->GetCutCount(0), 6);
  game->GameEnd();
  RunSeconds(1.1f);
  ASSERT_TRUE(result->rootObj->activeSelf());
  ASSERT_EQ(result->contentsList.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    ResultBaseContent& row = *result->contentsList[i];
    EXPECT_EQ(row.targetPercentText->GetText(), std::to_string(game->SaveTargetPercent[i]) + "%");
    EXPECT_EQ(row.resultPercentText->GetText(), std::to_string(game->SaveResultPercent[i]) + "%");
    EXPECT_EQ(row.getScore->GetText(), std::to_string(cutfood::PointsOf(game->CutResultType[i])));
  }
  EXPECT_EQ(result->totalScore->GetText(), std::to_string(expectedScore));
}

}  // namespace
