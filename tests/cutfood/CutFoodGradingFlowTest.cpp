// A cut's grading through the real guests' manager: the share handed over
// (the other piece when the first lies across 50), grade, points and time,
// and a cut whose penalty uses up the clock is still served and paid before
// the game ends, with nothing of the game after it.
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "CutFoodGameFixture.h"
#include "cutfood/GuestCharacter.h"
#include "platform/engine/Log.h"
#include "platform/fx/Animator.h"
#include "platform/render/MeshRenderer.h"

namespace {

class CutFoodGradingFlowTest : public CutFoodGameFixture {
 protected:
  // A percent request with a target below 50 (so a share above 50 is the other piece).
  int AskBelowFifty() {
    auto* t = Targets();
    t->IsTargetPercent = true;
    do t->SettingRandomTargetPercent(0);
    while (t->GetTargetPercent(0) >= 45 || t->GetTargetPercent(0) <= 25);
    return t->GetTargetPercent(0);
  }
  // Reports a cut as the slicer does and runs until it is banked.
  bool CutAndWaitForBank(int firstPiecePercent) {
    const int served = Game()->NowStageNo;
    Players()->CutFood(0, firstPiecePercent);
    return RunUntil([&] { return Game()->NowStageNo > served; }, 600) > 0;
  }
};

TEST_F(CutFoodGradingFlowTest, EachCutIsGradedOnceFromTheShareHandedOver) {
  GameSaveData::SetPlayedTutorial();
  ASSERT_TRUE(EnterCutFood());
  ASSERT_EQ(Game()->GuestNum, 3);
  struct Case {
    const char* what;
    int (*share)(int target);  // the first piece's share the slicer reports
    int error;                 // the handed-over share minus the target
    CutResultList grade;
    int points;
  };
  const Case cases[] = {
      {"72 for 30: the other piece, 28, is handed over", [](int t) { return 100 - t + 2; }, -2, CutResultList::EXCELLENT, 500},
      {"the share asked, exactly", [](int t) { return t; }, 0, CutResultList::PERFECT, 1000},
      {"far off, on the asked side", [](int t) { return t - 15; }, -15, CutResultList::BAD, 50},
  };
  int score = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    ASSERT_TRUE(WaitForKnife()) << c.what;
    const int target = AskBelowFifty();
    const float before = Game()->GetLimitTime(0);
    ASSERT_TRUE(CutAndWaitForBank(c.share(target))) << c.what;
    const cutfood::CutOutcome& o = Game()->SaveCutOutcome[i];
    EXPECT_EQ(o.resultPercent, target + c.error) << c.what;
    EXPECT_EQ(o.error, c.error) << c.what;
    EXPECT_EQ(Game()->CutResultType[i], c.grade) << c.what;
    EXPECT_EQ(Game()->SaveResultPercent[i], target + c.error) << c.what;
    score += c.points;
    EXPECT_EQ(Game()->GetScore(0), score) << c.what;
    const float expected = c.error == 0 ? std::min(before + 10.0f, 130.0f) : before - static_cast<float>(std::abs(c.error));
    EXPECT_NEAR(Game()->GetLimitTime(0), expected, 0.01f) << c.what << ": the clock stands while a cut is graded";
    EXPECT_TRUE(eng::Log::Contains(fmt::format("cut: guest {} kind {} asked {} cut {} grade {} points {}", i + 1,
                                               Game()->SaveGuestNo[i], target, target + c.error,
                                               cutfood::GradeName(c.grade), c.points)))
        << c.what;
  }
  EXPECT_TRUE(RunUntil([&] { return Game()->IsGameEnd(); }, 300) > 0) << "three guests served: the end";
}

// The penalty of the cut being graded takes the clock below zero: the cut is
// still served, shown and paid, then the game ends; no next guest is asked for.
TEST_F(CutFoodGradingFlowTest, ACutWhosePenaltyEndsTheTimeIsBankedBeforeTheEnd) {
  GameSaveData::SetPlayedTutorial();
  ASSERT_TRUE(EnterCutFood());
  const int target = AskBelowFifty();
  Game()->RunDownLimitTime(0, Game()->GetLimitTime(0) - 2.0f);  // 2 s left, the cut costs 8
  eng::Log::Clear();
  Players()->CutFood(0, target + 8);
  ASSERT_TRUE(RunUntil([&] { return Game()->IsGameEnd(); }, 600) > 0);
  EXPECT_EQ(Game()->NowStageNo, 1) << "the cut was recorded before the end";
  EXPECT_EQ(Game()->CutResultType[0], CutResultList::GOOD);
  EXPECT_EQ(Game()->GetScore(0), 300);
  EXPECT_TRUE(eng::Log::Contains("TimeUpEnd"));
  std::string log;
  for (const auto& line : eng::Log::Lines()) log += line.text + "\n";
  EXPECT_LT(log.find("cut: guest 1"), log.find("TimeUpEnd")) << log;
  RunSeconds(3.0f);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 300) << "the saved points hold the cut";
  EXPECT_EQ(Disk().GetInt("HAVE_POINT", -1), 300);
  EXPECT_TRUE(Active("ResultRoot") || ResultManager::Instance()->rootObj->activeInHierarchy());
  EXPECT_FALSE(Active("TargetRequest")) << "no next request over the result";
  EXPECT_FALSE(Knife()->CheckControlState(CutFoodPlayer::ControlState::Control));
  EXPECT_EQ(Game()->NowStageNo, 1);
}

// Four pieces asked, five lie on the board (four of one food and a small
// one): the guest is upset, while the stored grade follows the error alone.
TEST_F(CutFoodGradingFlowTest, MorePiecesThanAskedUpsetTheGuestButTheErrorSetsTheGrade) {
  GameSaveData::SetPlayedTutorial();
  ASSERT_TRUE(EnterCutFood());
  auto* t = Targets();
  using Type = cutfood::TargetType;
  // A big food and one a sixth of its size or so.
  std::vector<double> volume(cutfood::TARGET_TYPE_COUNT);
  for (int k = 0; k < cutfood::TARGET_TYPE_COUNT; ++k) {
    eng::GameObject* f = t->CreateCutFoodTarget(static_cast<Type>(k), 0);
    volume[static_cast<std::size_t>(k)] = CutFoodGameManager::VolumeOfMesh(f->GetComponent<eng::render::MeshRenderer>()->mesh.get());
    engine.Destroy(f);
  }
  const auto big = static_cast<std::size_t>(std::max_element(volume.begin(), volume.end()) - volume.begin());
  std::size_t small = big;
  for (std::size_t k = 0; k < volume.size(); ++k)
    if (volume[k] / volume[big] > 0.12 && volume[k] / volume[big] < 0.28) small = k;
  ASSERT_NE(small, big) << "no food a sixth of the biggest";
  t->DestroyCutFoodTarget(0);
  Run(1);
  for (int i = 0; i < 4; ++i) t->CreateCutFoodTarget(static_cast<Type>(big), 0);
  t->CreateCutFoodTarget(static_cast<Type>(small), 0);
  t->IsTargetPercent = false;
  do t->SetRandomTargetDivideNum();
  while (t->GetTargetDivideNum() != 4);
  Run(1);
  ASSERT_EQ(t->GetAllSliceObjects().size(), 5u);
  Players()->CutFood(0, 50);
  // The reaction comes with the result display, before the cut is banked.
  GuestCharacter* guest = Players()->charaList[0].Get();
  ASSERT_TRUE(RunUntil([&] { return guest->animator.Get()->GetBool("isHardDay"); }, 300) > 0) << "the guest is upset";
  ASSERT_TRUE(RunUntil([&] { return Game()->NowStageNo == 1; }, 300) > 0);
  const cutfood::CutOutcome& o = Game()->SaveCutOutcome[0];
  EXPECT_EQ(o.piecePercents.size(), 5u);
  EXPECT_GE(o.error, 21);
  EXPECT_LE(o.error, 30);
  EXPECT_EQ(o.reaction, CutResultList::BAD);
  EXPECT_EQ(Game()->CutResultType[0], CutResultList::GOOD);
  EXPECT_EQ(Game()->GetScore(0), 300);
  EXPECT_TRUE(eng::Log::Contains(fmt::format("asked pieces:4 cut pieces:5 grade GOOD points 300")));
}

}  // namespace
