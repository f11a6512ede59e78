/*
 * Checks that two engines in one process do not disturb each other. A small random-driven game
 * writes what happens into a trace, first with each engine run alone and then with both stepped in
 * turn, and the traces must match line for line. The remaining tests cover frame waits and which
 * engine counts as the current one during a step, between steps and after engines are destroyed in
 * different orders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Sequence.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDropLayer = 8;

// A dropped thing: waits a random while, then goes, noting it in the trace.
struct Drop : eng::Component {
  std::vector<std::string>* trace = nullptr;
  // The delay comes from the engine's own random source, so it also shifts the rolls that follow
  // and becomes part of what the trace compares.
  void Start() override { StartSequence(FallThenGo(engine().random().Range(0.05f, 0.5f))); }
  eng::Sequence FallThenGo(float seconds) {
    co_await eng::WaitSeconds(seconds);
    // Noted before Destroy, while the object's name and layer can still be read.
    trace->push_back("gone " + gameObject().name() + " layer " +
                     engine().layers().LayerToName(gameObject().layer()) + " @" +
                     std::to_string(engine().clock().frameCount()));
    engine().Destroy(&gameObject());
  }
};

// Draws from its engine's random source every frame and now and then drops a
// thing made from its engine's "Drop" template.
struct Dropper : eng::Component {
  std::vector<std::string>* trace = nullptr;
  int made = 0;
  void Update() override {
    // One roll is drawn and logged per frame, so a draw taken by the other engine would show up in
    // the trace from then on.
    const int roll = engine().random().Range(0, 1000);
    trace->push_back("roll " + std::to_string(roll));
    if (roll < 150) {
      eng::GameObject* thing = engine().Instantiate("Drop");
      ASSERT_NE(thing, nullptr);
      // The running number tells drops apart, so the trace also shows which one went when.
      thing->SetName(thing->name() + "-" + std::to_string(made++));
    }
    if (roll > 990) Invoke("late", engine().random().Value(), [this] { trace->push_back("late call"); });
  }
};

// One small game: its own seed, template and layer names; the trace of what happened.
struct World {
  // The template captures this World and the components point at its trace, so a World has to stay
  // where it was built.
  World(std::uint32_t seed, const std::string& dropName, const std::string& layerName) : engine(seed) {
    engine.layers().SetName(kDropLayer, layerName);
    engine.resources().RegisterTemplate("Drop", [this, dropName](eng::GameObject& root) {
      root.SetName(dropName);
      root.SetLayer(kDropLayer);
      root.AddComponent<Drop>().trace = &trace;
    });
    engine.CreateObject("dropper").AddComponent<Dropper>().trace = &trace;
  }
  // Declared before the engine and so destroyed after it: components holding a pointer to the
  // trace are gone first.
  std::vector<std::string> trace;
  eng::Engine engine;
};

std::vector<std::string> RunAlone(std::uint32_t seed, const std::string& dropName, const std::string& layerName,
                                  int frames) {
  World w(seed, dropName, layerName);
  for (int i = 0; i < frames; ++i) w.engine.Step(kFrame);
  return w.trace;
}

TEST(TwoEnginesTest, InterleavedFrameByFrameTheyPlayAsTheyWouldApart) {
  constexpr int kFrames = 400;
  const auto apartA = RunAlone(7, "pen", "Pens", kFrames);
  const auto apartB = RunAlone(8, "cup", "Cups", kFrames);
  // If both games played alike, the comparisons below could not reveal a mix-up.
  ASSERT_NE(apartA, apartB);

  World a(7, "pen", "Pens");
  World b(8, "cup", "Cups");
  for (int i = 0; i < kFrames; ++i) {
    a.engine.Step(kFrame);
    b.engine.Step(kFrame);
  }
  EXPECT_EQ(a.trace, apartA);
  EXPECT_EQ(b.trace, apartB);
  EXPECT_EQ(a.engine.layers().NameToLayer("Cups"), -1) << "layer names are each engine's own";
  EXPECT_FALSE(b.engine.resources().HasTemplate("Pen"));
}

TEST(TwoEnginesTest, AFrameWaitStartedBetweenFramesCountsItsOwnEnginesFrames) {
  struct Waiter : eng::Component {
    bool done = false;
    eng::Sequence OneFrame() {
      co_await eng::NextFrame();
      done = true;
    }
  };
  eng::Engine a(1);
  auto& waiter = a.CreateObject("waiter").AddComponent<Waiter>();
  eng::Engine b(2);
  for (int i = 0; i < 10; ++i) b.Step(kFrame);  // b is well ahead
  // Outside a step the newest engine, b, is current. A wait counted from its frame 10 would not be
  // over when a finishes its first frame.
  waiter.StartSequence(waiter.OneFrame());
  a.Step(kFrame);
  EXPECT_TRUE(waiter.done);
}

TEST(TwoEnginesTest, EachEngineIsTheCurrentOneWhileItSteps) {
  eng::Engine outer(1);
  eng::Engine inner(2);
  struct Probe : eng::Component {
    eng::Engine* seen = nullptr;
    void Update() override { seen = &eng::Engine::Current(); }
  };
  auto& probe = outer.CreateObject("probe").AddComponent<Probe>();
  // The newer inner engine is current before this call, so the probe sees outer only if Step
  // switches to it, and the last check shows it switches back.
  outer.Step(kFrame);
  EXPECT_EQ(probe.seen, &outer);
  EXPECT_EQ(&eng::Engine::Current(), &inner) << "outside a frame, the newest engine stays current";
}

TEST(TwoEnginesTest, EnginesMayEndInAnyOrder) {
  auto first = std::make_unique<eng::Engine>(1);
  auto second = std::make_unique<eng::Engine>(2);
  // Ending the newest hands the role back to the older engine, while ending an older one further
  // down leaves the newest current.
  second.reset();
  EXPECT_EQ(&eng::Engine::Current(), first.get());
  auto third = std::make_unique<eng::Engine>(3);
  first.reset();  // not the newest
  EXPECT_EQ(&eng::Engine::Current(), third.get());
  third.reset();
  EXPECT_FALSE(eng::Engine::HasCurrent());
}

}  // namespace
