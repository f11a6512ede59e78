// The rules for pens and waves: the draw without repeats, the wave caps and
// the fall force and delay ranges by wave.
#include "GameFixture.h"

#include <cmath>
#include <map>
#include <set>

#include "platform/engine/FrameClock.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/Rigidbody.h"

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
  // What the pen feels, not only the field: it falls as a twin body left to
  // gravity alone. The twin joins the world's steps from the next one, so it
  // may lag by one whole step of gravity; a push of the wave forces (10 to 25
  // at once) would add a part of a step on top.
  eng::Rigidbody* pen = Hand()->pencilRigid.Get();
  ASSERT_NE(pen, nullptr);
  ASSERT_FLOAT_EQ(pen->velocity().y, 0.0f);
  eng::GameObject& twinObject = engine.CreateObject("twin");
  twinObject.transform().SetPosition({500.0f, 0.0f, 0.0f});  // far from everything
  twinObject.AddComponent<eng::SphereCollider>(0.1f);
  eng::Rigidbody& twin = twinObject.AddComponent<eng::Rigidbody>();
  twin.SetMass(pen->mass());
  const float step = 9.8f * eng::FrameClock::kFixedStep;
  Run(1);
  const float lag = twin.velocity().y - pen->velocity().y;
  EXPECT_TRUE(std::fabs(lag) < 1e-3f || std::fabs(lag - step) < 1e-3f) << "lag " << lag;
  for (int frame = 2; frame <= 30; ++frame) {
    Run(1);
    ASSERT_NEAR(twin.velocity().y - pen->velocity().y, lag, 1e-4f) << "frame " << frame << " after the release";
  }
  EXPECT_LT(twin.velocity().y, -4.0f) << "both fell for half a second";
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
  const float restTilt = Hand()->transform().localEulerAngles().z;
  Tap();
  EXPECT_EQ(Hand()->handMoveState, PenCatchPlayer::HAND_MOVE::DOWN_MOVE);
  // The dip's shape at 60 frames a second, so that a change to any of its
  // figures shows: it sinks from 3.5 units a second, slowing by 0.81 a frame
  // until under 0.1 (16 frames, about 0.2985 down, tilting by ten times its
  // speed); waits 0.15 s (10 frames); rises gaining 2.1 a second until over
  // 0.8 (23 frames); then glides on, slowing by 5.4 a second until under 0.1
  // (23 frames) to about 0.02 short of rest, where it is put back.
  using Move = PenCatchPlayer::HAND_MOVE;
  std::map<Move, int> framesIn;
  float lowest = 0.0f, beforeRest = 0.0f, tilt = 0.0f;
  int frames = 0;
  while (Hand()->handMoveState != Move::NONE && frames < 300) {
    ++framesIn[Hand()->handMoveState];
    const float y = Hand()->transform().position().y - rest.y;
    lowest = std::min(lowest, y);
    beforeRest = y;
    tilt = std::max(tilt, Hand()->transform().localEulerAngles().z - restTilt);
    Run(1);
    ++frames;
  }
  EXPECT_EQ(framesIn[Move::DOWN_MOVE], 16);
  EXPECT_EQ(framesIn[Move::WAIT_MOVE], 10);
  EXPECT_EQ(framesIn[Move::UP_MOVE], 23);
  EXPECT_EQ(framesIn[Move::RETURN_MOVE], 23);
  EXPECT_NEAR(lowest, -0.2985f, 0.001f);
  EXPECT_NEAR(tilt, 2.418f, 0.01f);
  EXPECT_NEAR(beforeRest, -0.0205f, 0.001f) << "where the glide ends, just short of rest";
  EXPECT_NEAR(Hand()->transform().position().y, rest.y, 1e-4);
  EXPECT_EQ(Game()->Score(), 1) << "the next pen comes 2 s after the release, not when the dip ends";
}

}  // namespace
