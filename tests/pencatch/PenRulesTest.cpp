// The rules for pens and waves: the draw without repeats, the wave caps and
// the fall force and delay ranges by wave.
#include "GameFixture.h"

#include <set>

namespace {

class PenRulesTest : public GameFixture {};

TEST_F(PenRulesTest, TwentyOnePensInARowAreAllDifferent) {
  auto* m = PenCatchPlayerManager::Instance();
  std::vector<int> drawn = {Hand()->penNumPrev};
  for (int i = 0; i < 200; ++i) drawn.push_back(m->GetCreatePenNum(0));
  for (std::size_t k = 0; k + 20 < drawn.size(); ++k) {
    std::set<int> window(drawn.begin() + static_cast<long>(k), drawn.begin() + static_cast<long>(k) + 21);
    ASSERT_EQ(window.size(), 21u) << "pens " << k << " to " << k + 20;
  }
  EXPECT_EQ(SceneManager::Instance()->penHistory.size(), 20u);
  for (int kind : drawn) {
    EXPECT_GE(kind, 0);
    EXPECT_LT(kind, 30);
  }
}

TEST_F(PenRulesTest, TheWaveRisesByOnePerCatchUpTo99) {
  Play();
  auto* m = PenCatchPlayerManager::Instance();
  ASSERT_TRUE(CatchOne());
  Run(1);
  EXPECT_EQ(m->WaveNow(), 2);
  EXPECT_GE(m->PencilNow().speed, 20.0f);
  EXPECT_LE(m->PencilNow().speed, 50.0f);

  m->SetWaveForTest(98);
  ASSERT_TRUE(CatchOne());
  Run(1);
  EXPECT_EQ(m->WaveNow(), 99);
  ASSERT_TRUE(CatchOne());
  Run(1);
  EXPECT_EQ(m->WaveNow(), 99);
}

struct WaveCase {
  int wave;
  float forceMin, forceMax;
  float delayMin, delayMax;
};

class WaveRangesTest : public PenRulesTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveRangesTest, ForceAndDelayDrawsStayInTheirRange) {
  const WaveCase& c = GetParam();
  auto* m = PenCatchPlayerManager::Instance();
  m->SetWaveForTest(c.wave);
  float lowForce = 1e9f, highForce = -1e9f, lowDelay = 1e9f, highDelay = -1e9f;
  for (int i = 0; i < 3000; ++i) {
    m->CreatePenBase();
    Hand()->SetNextDropTime();
    lowForce = std::min(lowForce, m->PencilNow().speed);
    highForce = std::max(highForce, m->PencilNow().speed);
    lowDelay = std::min(lowDelay, Hand()->nextDropTime);
    highDelay = std::max(highDelay, Hand()->nextDropTime);
    ASSERT_GE(m->PencilNow().length, 3.0f);
    ASSERT_LE(m->PencilNow().length, 3.5f);
  }
  // Within the range, and spread over nearly all of it.
  const float forceSlack = (c.forceMax - c.forceMin) * 0.02f, delaySlack = (c.delayMax - c.delayMin) * 0.02f;
  EXPECT_GE(lowForce, c.forceMin);
  EXPECT_LE(highForce, c.forceMax);
  EXPECT_LE(lowForce, c.forceMin + forceSlack);
  EXPECT_GE(highForce, c.forceMax - forceSlack);
  EXPECT_GE(lowDelay, c.delayMin);
  EXPECT_LE(highDelay, c.delayMax);
  EXPECT_LE(lowDelay, c.delayMin + delaySlack);
  EXPECT_GE(highDelay, c.delayMax - delaySlack);
}

INSTANTIATE_TEST_SUITE_P(Waves, WaveRangesTest,
                         ::testing::Values(WaveCase{1, 10, 25, 0.77f, 1.44f}, WaveCase{9, 90, 225, 0.77f, 1.44f},
                                           WaveCase{10, 100, 250, 0.88f, 2.7f}, WaveCase{19, 190, 475, 0.88f, 2.7f},
                                           WaveCase{20, 200, 500, 1.1f, 3.6f}, WaveCase{60, 200, 500, 1.1f, 3.6f}));

TEST_F(PenRulesTest, TheFirstPenFallsWithoutAWaveForce) {
  Play();
  ASSERT_GT(RunUntil([&] { return Hand()->droped; }), 0);
  EXPECT_FLOAT_EQ(PenCatchPlayerManager::Instance()->PencilNow().speed, 0.0f);
}

TEST_F(PenRulesTest, SkinSettingShowsOnlyTheSelectedLook) {
  for (int skin : {0, 5, 7, 8, -1}) {
    GameSaveData::SetSelectSkinNo(skin, false);
    Hand()->SkinSetting();
    for (int i = 0; i < 8; ++i) {
      const bool expected = i == skin;
      EXPECT_EQ(Hand()->openHandSkin[static_cast<std::size_t>(i)]->activeSelf(), expected) << skin << " " << i;
      EXPECT_EQ(Hand()->closeHandSkin[static_cast<std::size_t>(i)]->activeSelf(), expected) << skin << " " << i;
    }
  }
}

TEST_F(PenRulesTest, TheDipSinksPausesRisesAndComesBackToRest) {
  Play();
  ASSERT_TRUE(RunUntilPenInZone());
  const glm::vec3 rest = Hand()->DefaultHandPos();
  Tap();
  EXPECT_EQ(Hand()->handMoveState, PenCatchPlayer::HAND_MOVE::DOWN_MOVE);
  float lowest = rest.y;
  std::set<PenCatchPlayer::HAND_MOVE> seen;
  const int frames = RunUntil([&] {
    lowest = std::min(lowest, Hand()->transform().position().y);
    seen.insert(Hand()->handMoveState);
    return Hand()->handMoveState == PenCatchPlayer::HAND_MOVE::NONE;
  });
  EXPECT_GT(frames, 20);
  EXPECT_LT(frames, 120) << "the dip is over before the next pen";
  for (auto state : {PenCatchPlayer::HAND_MOVE::DOWN_MOVE, PenCatchPlayer::HAND_MOVE::WAIT_MOVE,
                     PenCatchPlayer::HAND_MOVE::UP_MOVE, PenCatchPlayer::HAND_MOVE::RETURN_MOVE})
    EXPECT_EQ(seen.count(state), 1u) << "every stage of the dip: " << static_cast<int>(state);
  EXPECT_LT(lowest, rest.y - 0.1f);
  EXPECT_NEAR(Hand()->transform().position().y, rest.y, 1e-4);
  EXPECT_EQ(Game()->Score(), 1) << "the next pen comes 2 s after the release, not when the dip ends";
}

}  // namespace
