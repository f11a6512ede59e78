// A suspended engine (the host's window went away) still takes input and
// draws, but nothing of the game moves: no component call, no sequence, no
// scheduled call, no game time; frames are still counted, so scripts stay in step.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Counter : eng::Component {
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++updates; }
  void LateUpdate() override { ++late; }
  int fixed = 0, updates = 0, late = 0;
};

// Counts the hooks the engine gives its services, so the test can tell those that go on during
// suspension from those that stop.
struct ServiceLog : eng::EngineService {
  void BeginFrame(eng::Engine&) override { ++begins; }
  void PhysicsStep(eng::Engine&, float) override { ++physics; }
  void AfterSequences(eng::Engine&) override { ++afterSequences; }
  void Render(eng::Engine&) override { ++renders; }
  void OnSuspended(eng::Engine&, bool s) override { heard.push_back(s); }
  int begins = 0, physics = 0, afterSequences = 0, renders = 0;
  std::vector<bool> heard;
};

// Runs without end, adding one tick per 0.1 s of game time. The coroutine keeps the reference, so
// the counter must outlive its last resumption.
eng::Sequence CountSeconds(int& ticks) {
  for (;;) {
    co_await eng::WaitSeconds(0.1f);
    ++ticks;
  }
}

TEST(EngineSuspend, NothingOfTheGameMovesWhileTheServicesStillRun) {
  eng::Engine engine;
  auto& services = engine.AddService<ServiceLog>();
  auto& counter = engine.CreateObject("Counter").AddComponent<Counter>();
  int ticks = 0, scheduled = 0;
  counter.StartSequence(CountSeconds(ticks));
  counter.InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++scheduled; });
  // Thirty frames are half a second, several times the 0.1 s interval, so both timers have fired
  // before the freeze and an unchanged count means something.
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  ASSERT_GT(counter.updates, 0);
  ASSERT_GT(ticks, 0);

  engine.SetSuspended(true);
  EXPECT_EQ(services.heard, std::vector<bool>{true});
  struct {
    int updates, fixed, late;
  } before{counter.updates, counter.fixed, counter.late};
  const int ticksBefore = ticks, scheduledBefore = scheduled, physicsBefore = services.physics;
  const int afterBefore = services.afterSequences, rendersBefore = services.renders;
  const double time = engine.clock().time();
  const auto frame = engine.clock().frameCount();
  // Two seconds of frames. If game time ran on, they would bring about 20 ticks and 100 physics
  // steps.
  for (int i = 0; i < 120; ++i) engine.Step(kFrame);
  EXPECT_EQ(counter.updates, before.updates);
  EXPECT_EQ(counter.fixed, before.fixed);
  EXPECT_EQ(counter.late, before.late);
  EXPECT_EQ(ticks, ticksBefore);
  EXPECT_EQ(scheduled, scheduledBefore);
  EXPECT_EQ(services.physics, physicsBefore);
  EXPECT_EQ(services.afterSequences, afterBefore) << "tweens and button presses wait";
  EXPECT_EQ(services.renders, rendersBefore + 120) << "the screen is still drawn";
  // Compared exactly, since not even a rounding error may be added to game time while suspended.
  EXPECT_EQ(engine.clock().time(), time);
  EXPECT_EQ(engine.clock().deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(engine.clock().unscaledDeltaTime(), kFrame) << "the sound output still runs in real time";
  EXPECT_EQ(engine.clock().frameCount(), frame + 120);

  engine.SetSuspended(false);
  EXPECT_EQ(services.heard, (std::vector<bool>{true, false}));
  // Twelve frames are 0.2 s, enough to finish a half-elapsed 0.1 s wait. Exactly 12 more updates
  // also shows that the suspended frames are not caught up afterwards.
  for (int i = 0; i < 12; ++i) engine.Step(kFrame);
  EXPECT_EQ(counter.updates, before.updates + 12);
  EXPECT_GT(ticks, ticksBefore) << "the sequence goes on where it stood";
  EXPECT_GT(scheduled, scheduledBefore);
  // A tolerance is needed here because the time is a sum of rounded frame lengths.
  EXPECT_NEAR(engine.clock().time(), time + 12 * kFrame, 1e-6);
}

}  // namespace
