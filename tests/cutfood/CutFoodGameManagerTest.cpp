// The game manager in its scene: guests from the saved best count, the start
// one frame after Init, the time bonus and penalty with their gauge bands,
// clamps, the end acting once and the result screen one second later.
#include "CutFoodScene.h"

namespace {

using GameManagerTest = CutFoodScene;

TEST_F(GameManagerTest, GuestsComeFromTheSavedBestCountAndTheGameStartsAFrameLater) {
  const std::vector<std::pair<int, int>> cases{{3, 3}, {4, 6}, {6, 6}, {7, 9}};
  for (const auto& [level, guests] : cases) {
    SCOPED_TRACE(level);
    store.SetInt(GameSaveData::KEY_HIGH_LEVEL, level);
    game->Init();
    EXPECT_EQ(game->GuestNum, guests);
    EXPECT_EQ(game->NowStageNo, 0);
    for (const std::size_t size : {game->CutResultType.size(), game->SaveGuestNo.size(),
                                   game->SaveTargetPercent.size(), game->SaveResultPercent.size()})
      EXPECT_EQ(size, static_cast<std::size_t>(guests));
    EXPECT_FLOAT_EQ(game->GetLimitTime(0), 130.0f);
  }
  EXPECT_FALSE(game->IsGameStart());
  Run(2);
  EXPECT_TRUE(game->IsGameStart());
  EXPECT_FALSE(game->IsGameEnd());
}

TEST_F(GameManagerTest, AnExactCutGainsTimeUpToTheLimitAndItsBandShrinksAway) {
  game->Init();
  game->MinusSingleLimitTime(0, 5);  // 125 s left, a 5 s penalty band
  EXPECT_FLOAT_EQ(game->GetLimitTime(0), 125.0f);
  EXPECT_FLOAT_EQ(game->GetOrangeValue(0), 130.0f / 130.0f);
  game->MinusSingleLimitTime(0, 0);
  EXPECT_FLOAT_EQ(game->GetLimitTime(0), 130.0f);
  EXPECT_FLOAT_EQ(game->GetAddPerfectTime(0), 5.0f);
  EXPECT_FLOAT_EQ(game->GetGreenValue(0), 125.0f / 130.0f);
  EXPECT_FLOAT_EQ(game->GetBlueValue(0), 1.0f);

  game->MinusSingleLimitTime(0, 0);  // already at the limit: no bonus to show
  EXPECT_FLOAT_EQ(game->GetLimitTime(0), 130.0f);
  EXPECT_FLOAT_EQ(game->GetAddPerfectTime(0), 0.0f);

  // A band stays a second, then shrinks at 10 s a second (once the first
  // penalty's own shrinking, which would lower it too, is over).
  RunSeconds(2.0f);
  EXPECT_FLOAT_EQ(game->GetMinusPercentTime(0), 0.0f);
  EXPECT_FLOAT_EQ(game->GetAddPerfectTime(0), 0.0f);
  game->MinusSingleLimitTime(0, 8);
  EXPECT_FLOAT_EQ(game->GetMinusPercentTime(0), 8.0f);
  RunSeconds(1.0f);
  EXPECT_GT(game->GetMinusPercentTime(0), 7.5f);
  RunSeconds(0.5f);
  EXPECT_NEAR(game->GetMinusPercentTime(0), 3.0f, 0.5f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(game->GetMinusPercentTime(0), 0.0f);
  EXPECT_FLOAT_EQ(game->GetLimitTime(0), 122.0f);

  // Nothing clamps the time from below; the gauge does.
  game->MinusSingleLimitTime(0, 125);
  EXPECT_FLOAT_EQ(game->GetLimitTime(0), -3.0f);
  EXPECT_TRUE(game->CheckTimeLimit(0));
  EXPECT_TRUE(game->CheckAllTimeLimit());
  EXPECT_FLOAT_EQ(game->GetBlueValue(0), 0.0f);
  game->isPlayerCutting = [](int) { return true; };
  EXPECT_FALSE(game->CheckAllTimeLimit());
}

TEST_F(GameManagerTest, CutCountAndScoreStayInTheirRanges) {
  game->Init();
  game->SetCutCount(0, 99);
  game->AddCutCount(0);
  EXPECT_EQ(game->GetCutCount(0), 99);
  game->SetScore(0, 99500);
  game->AddScore(0, 1000);
  EXPECT_EQ(game->GetScore(0), 99999);
  game->AddScore(0, 2147483647);  // no wrap-around on the way to the cap
  EXPECT_EQ(game->GetScore(0), 99999);
  game->AddScore(0, -200000);
  EXPECT_EQ(game->GetScore(0), 0);
  // Players other than 0 have no time or count; they log and read as 0.
  eng::Log::Clear();
  game->MinusSingleLimitTime(1, 3);
  EXPECT_EQ(game->GetCutCount(2), 0);
  EXPECT_TRUE(eng::Log::Contains("no player 1", eng::LogLevel::Warning));
}

TEST_F(GameManagerTest, TheGameEndsOnceAndTheResultFollowsASecondLater) {
  store.SetInt(GameSaveData::KEY_HIGH_LEVEL, 2);
  game->Init();
  Run(2);
  eng::Log::Clear();
  game->TimeUpEnd();
  game->GameEnd();
  game->HpEnd();
  EXPECT_TRUE(game->IsGameEnd());
  EXPECT_EQ(game->EndSequenceStarts(), 1);
  EXPECT_EQ(eng::Log::Count("TimeUpEnd"), 1u);
  EXPECT_EQ(eng::Log::Count("HpEnd"), 0u);
  ASSERT_TRUE(result->rootObj);
  EXPECT_FALSE(result->rootObj->activeSelf());
  RunSeconds(0.9f);
  EXPECT_FALSE(result->rootObj->activeSelf());
  RunSeconds(0.2f);
  EXPECT_TRUE(result->rootObj->activeSelf());
  EXPECT_EQ(result->contentsList.size(), 3u);
}

// A cube of side 1 written with outward faces, its corner at `at`.
eng::MeshData UnitCube(const glm::vec3& at, bool insideOut = false) {
  eng::MeshData m;
  for (int i = 0; i < 8; ++i)
    m.positions.push_back(at + glm::vec3(static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1),
                                         static_cast<float>((i >> 2) & 1)));
  m.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
               2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  if (insideOut)
    for (std::size_t t = 0; t < m.indices.size(); t += 3) std::swap(m.indices[t + 1], m.indices[t + 2]);
  return m;
}

TEST(VolumeOfMesh, AUnitCubeHoldsOneWhereverItIsAndNoMeshHoldsNothing) {
  for (const glm::vec3 at : {glm::vec3(0.0f), glm::vec3(5.0f, -3.0f, 2.0f), glm::vec3(-100.0f, 40.0f, 7.0f)}) {
    EXPECT_NEAR(CutFoodGameManager::VolumeOfMesh(UnitCube(at)), 1.0, 1e-6);
    EXPECT_NEAR(CutFoodGameManager::VolumeOfMesh(UnitCube(at, true)), 1.0, 1e-6);  // the absolute value
  }
  EXPECT_EQ(CutFoodGameManager::VolumeOfMesh(nullptr), 0.0);
  // The triangle form gives the same sum about the origin.
  const eng::MeshData cube = UnitCube(glm::vec3(0.0f));
  float sum = 0.0f;
  for (std::size_t t = 0; t < cube.indices.size(); t += 3)
    sum += CutFoodGameManager::SignedVolumeOfTriangle(cube.positions[cube.indices[t]],
                                                      cube.positions[cube.indices[t + 1]],
                                                      cube.positions[cube.indices[t + 2]]);
  EXPECT_NEAR(sum, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(CutFoodGameManager::SignedVolumeOfTriangle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0f / 6.0f);
}

}  // namespace
