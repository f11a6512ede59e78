// Every pause bit stops the objects that listen to it, and only those; the
// bits of effects, characters and objects leave the game's time running.
#include <gtest/gtest.h>

#include "core/StateBaseClass.h"
#include "platform/engine/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Opens the inherited mPauseLevel, the bits an object stops for, to the test.
class Listener : public StateBaseClass {
 public:
  void ListenTo(PAUSE_LEVEL level) { mPauseLevel = level; }
};

// One row: `stopped` is true where `listensTo` and `set` share a bit. EFFECT | OBJECT against
// OBJECT share OBJECT, so it stops; NONE shares no bit with the three raised, so it runs on.
struct ListenCase {
  PAUSE_LEVEL listensTo;
  PAUSE_LEVEL set;
  bool stopped;
};

// The pause flag is static and outlives each engine, so it is cleared on both sides of a test; a
// bit left over would stop objects in the next one.
class PauseListenersTest : public ::testing::TestWithParam<ListenCase> {
 protected:
  void SetUp() override { StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE); }
  void TearDown() override { StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE); }
  eng::Engine engine{5};
};

TEST_P(PauseListenersTest, AnObjectStopsOnlyForTheBitItListensTo) {
  const ListenCase& c = GetParam();
  Listener& listener = engine.CreateObject("listener").AddComponent<Listener>();
  Listener& bystander = engine.CreateObject("bystander").AddComponent<Listener>();
  listener.ListenTo(c.listensTo);
  // The bystander listens to a bit that a single row raises; in the others it must keep running
  // whatever the listener does.
  bystander.ListenTo(PAUSE_LEVEL::EFFECT_CUT_IN);
  // Raised before the step because DELTA_TIME is read for the frame that step runs.
  StateBaseClass::SetPauseFlg(c.set);
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(engine.clock().timeScale(), 1.0f) << "these bits leave the game's time alone";
  // Compared with the full frame, as a time scale of 1 takes nothing off: 1/60 s or 0.
  EXPECT_FLOAT_EQ(listener.DELTA_TIME(), c.stopped ? 0.0f : kFrame);
  EXPECT_FLOAT_EQ(bystander.DELTA_TIME(), c.set == PAUSE_LEVEL::EFFECT_CUT_IN ? 0.0f : kFrame);
  StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(listener.DELTA_TIME(), kFrame) << "and runs again once the bits are cleared";
}

INSTANTIATE_TEST_SUITE_P(
    Bits, PauseListenersTest,
    ::testing::Values(ListenCase{PAUSE_LEVEL::EFFECT, PAUSE_LEVEL::EFFECT, true},
                      ListenCase{PAUSE_LEVEL::CHARACTER, PAUSE_LEVEL::CHARACTER, true},
                      ListenCase{PAUSE_LEVEL::OBJECT, PAUSE_LEVEL::OBJECT, true},
                      ListenCase{PAUSE_LEVEL::EFFECT_CUT_IN, PAUSE_LEVEL::EFFECT_CUT_IN, true},
                      // Two bits at once: stopped by the one it listens to.
                      ListenCase{PAUSE_LEVEL::CHARACTER, PAUSE_LEVEL::EFFECT | PAUSE_LEVEL::CHARACTER, true},
                      ListenCase{PAUSE_LEVEL::EFFECT | PAUSE_LEVEL::OBJECT, PAUSE_LEVEL::OBJECT, true},
                      // Another bit: it runs on.
                      ListenCase{PAUSE_LEVEL::EFFECT, PAUSE_LEVEL::CHARACTER, false},
                      ListenCase{PAUSE_LEVEL::CHARACTER, PAUSE_LEVEL::OBJECT, false},
                      ListenCase{PAUSE_LEVEL::OBJECT, PAUSE_LEVEL::EFFECT, false},
                      ListenCase{PAUSE_LEVEL::NONE, PAUSE_LEVEL::EFFECT | PAUSE_LEVEL::CHARACTER | PAUSE_LEVEL::OBJECT,
                                 false}));

}  // namespace
