/*
 * Drives a StateBaseClass object through its states in frames of 1/60 s and checks when its init,
 * step and late step run. A small machine logs each call by name, so a test sets a state, runs
 * some frames and compares the log as a list. An interval of 0 runs init inside SetState, while a
 * positive or negative one leaves it to a later frame. Other tests raise the static pause bits and
 * read their effect on the object's own clock, the game's time scale and the waits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StateBaseClass.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The steps log their own names, so order and repeats both show; the log begins with "Init",
// written while the component is being added.
class Machine : public StateBaseClass {
 public:
  std::vector<std::string> log;
  void Init() override { log.push_back("Init"); }
  void StepA() { log.push_back("StepA"); }
  void InitB() { log.push_back("InitB"); }
  void StepB() { log.push_back("StepB"); }
  void LateB() { log.push_back("LateB"); }
  void InitNested() {
    log.push_back("InitNested");
    SetState(STATE(Machine, InitB), STATE(Machine, StepB));  // overwritten by the outer call
  }
  void InitThenWaitForB() {
    log.push_back("InitThenWaitForB");
    SetState(STATE(Machine, InitB), STATE(Machine, StepB), 0.5f);  // runs from the frame step: stands
  }
  void ListenTo(PAUSE_LEVEL level) { mPauseLevel = level; }
  void UseUnscaledTime() { mIsUnscaledDeltaTime = true; }
  void Clear() { log.clear(); }
};

// The pause flag is static, so it is cleared before and after each test. Members are built in
// order: `engine` must stay above `m`, which is created in it and refers to a component there.
class StateBaseClassTest : public ::testing::Test {
 protected:
  void SetUp() override { StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE); }
  void TearDown() override { StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  eng::Engine engine{3};
  Machine& m = engine.CreateObject("machine").AddComponent<Machine>();
};

TEST_F(StateBaseClassTest, ImmediateStateRunsInitInsideTheCallThenStepsFromTheNextFrame) {
  EXPECT_EQ(m.log, std::vector<std::string>{"Init"});
  m.Clear();
  m.SetState(STATE_OF(m, Machine, InitB), STATE_OF(m, Machine, StepB), 0.0f);
  EXPECT_EQ(m.log, std::vector<std::string>{"InitB"});
  EXPECT_TRUE(m.IsState(STATE_OF(m, Machine, StepB)));
  Run(1);
  EXPECT_EQ(m.log, (std::vector<std::string>{"InitB", "StepB"}));
  EXPECT_FLOAT_EQ(m.stateTime(), kFrame) << "state time counts from the frame after the call";
}

TEST_F(StateBaseClassTest, AWaitDelaysInitThenStepAndReportsTheStateBeingLeft) {
  // An empty StateMethod means no init step; one frame in StepA makes it the state being left.
  m.SetState(StateMethod(), STATE_OF(m, Machine, StepA), 0.0f);
  Run(1);
  m.Clear();
  m.SetState(STATE_OF(m, Machine, InitB), STATE_OF(m, Machine, StepB), 0.5f);
  EXPECT_TRUE(m.IsState(STATE_OF(m, Machine, StepA))) << "while waiting, the old state is reported";
  // 30 frames of 1/60 s use up the wait; init comes on frame 31 and the first step on frame 32.
  Run(30);  // the 0.5 s wait
  EXPECT_TRUE(m.log.empty());
  Run(1);
  EXPECT_EQ(m.log, std::vector<std::string>{"InitB"});
  EXPECT_TRUE(m.IsState(STATE_OF(m, Machine, StepB)));
  Run(1);
  EXPECT_EQ(m.log, (std::vector<std::string>{"InitB", "StepB"}));
}

TEST_F(StateBaseClassTest, LateStepRunsAfterEveryonesUpdate) {
  // The log is not cleared, so it starts with the Init from creation, then has one pair per frame,
  // step before late step.
  m.SetState(StateMethod(), STATE_OF(m, Machine, StepB), STATE_OF(m, Machine, LateB));
  Run(2);
  EXPECT_EQ(m.log, (std::vector<std::string>{"Init", "StepB", "LateB", "StepB", "LateB"}));
}

TEST_F(StateBaseClassTest, SetStateFromAnImmediateInitIsOverwrittenByTheOuterCall) {
  // The nested call sets StepB first; the outer call stores StepA after its init returns, so StepA
  // stands.
  m.SetState(STATE_OF(m, Machine, InitNested), STATE_OF(m, Machine, StepA), 0.0f);
  EXPECT_TRUE(m.IsState(STATE_OF(m, Machine, StepA)));
}

// The frame step marks the init step as run before calling it, so a state the init step sets
// with a wait keeps its own init step; marking it afterwards would swallow InitB.
TEST_F(StateBaseClassTest, AnInitStepThatSetsAWaitingStateLeadsToThatStatesInitOnceAfterTheWait) {
  m.SetState(STATE_OF(m, Machine, InitThenWaitForB), STATE_OF(m, Machine, StepA), 0.5f);
  m.Clear();
  Run(30);  // the 0.5 s wait
  EXPECT_TRUE(m.log.empty());
  Run(1);
  EXPECT_EQ(m.log, std::vector<std::string>{"InitThenWaitForB"});
  EXPECT_TRUE(m.IsState(STATE_OF(m, Machine, StepA))) << "still waiting: the state being left is reported";
  Run(30);  // InitB's 0.5 s wait
  EXPECT_EQ(m.log, std::vector<std::string>{"InitThenWaitForB"}) << "neither StepA nor StepB during the wait";
  // The first of these frames runs InitB, the other two StepB.
  Run(3);
  EXPECT_EQ(m.log, (std::vector<std::string>{"InitThenWaitForB", "InitB", "StepB", "StepB"}));
  EXPECT_TRUE(m.IsState(STATE_OF(m, Machine, StepB)));
}

TEST_F(StateBaseClassTest, NegativeIntervalRunsInitOnTheNextFrame) {
  m.Clear();
  // Below zero there is no wait, yet init isn't run inside the call as it is with 0.
  m.SetState(STATE_OF(m, Machine, InitB), STATE_OF(m, Machine, StepB), -1.0f);
  EXPECT_TRUE(m.log.empty());
  Run(1);
  EXPECT_EQ(m.log, std::vector<std::string>{"InitB"});
}

struct PauseCase {
  PAUSE_LEVEL set;
  float timeScale;
  bool listenerStopped;  // an object listening to GAME
};

class PauseBitsTest : public StateBaseClassTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseBitsTest, BitsStopListenersAndTheGameTime) {
  const PauseCase& c = GetParam();
  m.ListenTo(PAUSE_LEVEL::GAME);
  StateBaseClass::SetPauseFlg(c.set);
  EXPECT_FLOAT_EQ(engine.clock().timeScale(), c.timeScale);
  engine.Step(kFrame);
  // A stopped listener reads 0, otherwise the frame times the scale; the rows that leave it
  // running all have scale 1.
  EXPECT_FLOAT_EQ(m.DELTA_TIME(), c.listenerStopped ? 0.0f : kFrame * c.timeScale);
}

INSTANTIATE_TEST_SUITE_P(Levels, PauseBitsTest,
                         ::testing::Values(PauseCase{PAUSE_LEVEL::EFFECT, 1.0f, false},
                                           PauseCase{PAUSE_LEVEL::GAME, 0.0f, true},
                                           PauseCase{PAUSE_LEVEL::ALL, 0.0f, true},
                                           PauseCase{PAUSE_LEVEL::CHARACTER, 1.0f, false}));

TEST_F(StateBaseClassTest, PauseBitsAreOnlyAddedAndNoneClearsThemAll) {
  StateBaseClass::SetPauseFlg(PAUSE_LEVEL::EFFECT);
  StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
  EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::EFFECT));
  // One shared bit is enough: GAME is set, OBJECT is not, and the pair still matches.
  EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME | PAUSE_LEVEL::OBJECT));
  EXPECT_FALSE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::OBJECT));
  StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
  EXPECT_FALSE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::EFFECT | PAUSE_LEVEL::GAME));
  EXPECT_FLOAT_EQ(engine.clock().timeScale(), 1.0f);
}

TEST_F(StateBaseClassTest, PausedWaitStandsStillButAnUnscaledObjectKeepsRunning) {
  auto& fast = engine.CreateObject("fade").AddComponent<Machine>();
  fast.UseUnscaledTime();
  // Both listen to GAME, so unscaled time alone keeps this one running: 60 frames give it 1 s,
  // past its 0.5 s wait, while the other's wait stays at 0.5.
  fast.ListenTo(PAUSE_LEVEL::GAME);
  m.ListenTo(PAUSE_LEVEL::GAME);
  m.SetState(STATE_OF(m, Machine, InitB), STATE_OF(m, Machine, StepB), 0.5f);
  fast.SetState(STATE_OF(fast, Machine, InitB), STATE_OF(fast, Machine, StepB), 0.5f);
  m.Clear();
  fast.Clear();
  StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
  Run(60);
  EXPECT_TRUE(m.log.empty());
  EXPECT_FLOAT_EQ(m.intervalTime(), 0.5f);
  EXPECT_FALSE(fast.log.empty());
  EXPECT_NEAR(fast.totalTime(), 1.0f, 1e-4);
}

TEST_F(StateBaseClassTest, DebugFlagLogsEachStep) {
  struct Chatty : Machine {
    Chatty() { mStateDebugFlg = true; }
  };
  auto& c = engine.CreateObject("chatty").AddComponent<Chatty>();
  c.SetState(STATE_OF(c, Machine, StepA), 0.0f);
  eng::Log::Clear();
  Run(1);
  EXPECT_TRUE(eng::Log::Contains("chatty > mStateMethod = StepA"));
  EXPECT_TRUE(eng::Log::Contains("chatty > mStateMethodLate = null"));
  EXPECT_TRUE(eng::Log::Contains("mTotalTime = "));
}

TEST_F(StateBaseClassTest, CalcHelpersMoveByThisObjectsClock) {
  auto& target = engine.CreateObject("target");
  // This frame gives the object's clock its 1/60 s: 60 a second then moves x by 1 and takes the
  // scale from 1 to 2.
  engine.Step(kFrame);
  m.CalcTranslate(target, {60, 0, 0});
  m.CalcScale(target, {60, 0, 0});
  EXPECT_NEAR(target.transform().position().x, 1.0f, 1e-4);
  EXPECT_NEAR(target.transform().localScale().x, 2.0f, 1e-4);
  m.ListenTo(PAUSE_LEVEL::GAME);
  StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
  engine.Step(kFrame);
  // The paused clock reads 0, so 90 degrees a second turns it by nothing; a running one would give
  // 1.5.
  m.CalcRotate(target, {0, 90, 0});
  EXPECT_NEAR(target.transform().eulerAngles().y, 0.0f, 1e-3);
}

}  // namespace
