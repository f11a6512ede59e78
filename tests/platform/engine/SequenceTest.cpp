/*
 * Runs coroutine sequences and scheduled calls on a real engine stepped in fixed 1/60 s frames,
 * and checks in which frame a wait ends. The sequences write their progress as "name@frame" into a
 * log on the component that owns them. A test starts some, steps the fixture's engine and then
 * looks up the frame noted for a name. Later tests end sequences early and count those still
 * running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Runner : eng::Component {
  std::vector<std::string> log;
  // Gives the frame of the first entry for this name, or -1 if there is none. The match is tied to
  // the start of the entry, so "scaled" finds "scaled@60" but not "unscaled@30".
  int frameOf(const std::string& what) const {
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i].rfind(what + "@", 0) == 0) return std::stoi(log[i].substr(what.size() + 1));
    return -1;
  }
  void Mark(const std::string& what) {
    log.push_back(what + "@" + std::to_string(engine().clock().frameCount()));
  }
  eng::Sequence WaitScaled(float s) {
    Mark("begin");
    co_await eng::WaitSeconds(s);
    Mark("scaled");
  }
  eng::Sequence WaitUnscaled(float s) {
    co_await eng::WaitUnscaledSeconds(s);
    Mark("unscaled");
  }
  eng::Sequence Frames() {
    co_await eng::NextFrame();
    Mark("one");
    co_await eng::NextFrame();
    Mark("two");
    co_await eng::EndOfFrame();
    Mark("end");
  }
  // The flag is held by reference across the wait, so the caller's variable must outlive the
  // sequence.
  eng::Sequence Until(const bool& flag) {
    co_await eng::WaitUntil([&flag] { return flag; });
    Mark("until");
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  // Must stay above runner, whose initialiser already uses it.
  eng::Engine engine{1};
  Runner& runner = engine.CreateObject("runner").AddComponent<Runner>();
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
};

TEST_F(SequenceTest, OneSecondOfGameTimeIsSixtyFrames) {
  runner.StartSequence(runner.WaitScaled(1.0f));
  EXPECT_EQ(runner.frameOf("begin"), 0) << "a sequence runs at once up to its first wait";
  Run(59);
  EXPECT_EQ(runner.frameOf("scaled"), -1);
  Run(1);
  EXPECT_EQ(runner.frameOf("scaled"), 60);
}

TEST_F(SequenceTest, ScaledWaitsStandStillAtTimeScaleZeroUnscaledOnesGoOn) {
  runner.StartSequence(runner.WaitScaled(0.5f));
  runner.StartSequence(runner.WaitUnscaled(0.5f));
  engine.clock().SetTimeScale(0.0f);
  Run(120);
  EXPECT_EQ(runner.frameOf("scaled"), -1);
  // 0.5 s is 30 frames of 1/60 s. The scaled wait gains nothing in the 120 frozen frames and needs
  // 30 more afterwards, hence 150 below.
  EXPECT_EQ(runner.frameOf("unscaled"), 30);
  engine.clock().SetTimeScale(1.0f);
  Run(30);
  EXPECT_EQ(runner.frameOf("scaled"), 150);
}

TEST_F(SequenceTest, FramesEndOfFrameAndConditions) {
  bool flag = false;
  runner.StartSequence(runner.Frames());
  runner.StartSequence(runner.Until(flag));
  Run(3);
  EXPECT_EQ(runner.frameOf("one"), 1);
  EXPECT_EQ(runner.frameOf("two"), 2);
  EXPECT_EQ(runner.frameOf("end"), 2) << "the end of the same frame";
  EXPECT_EQ(runner.frameOf("until"), -1);
  flag = true;
  Run(1);
  // The flag was raised after frame 3, so frame 4 is the first that can see it.
  EXPECT_EQ(runner.frameOf("until"), 4);
}

TEST_F(SequenceTest, StoppedByHandleByDestructionAndByDeactivation) {
  auto byHandle = runner.StartSequence(runner.WaitScaled(0.1f));
  EXPECT_TRUE(runner.IsSequenceRunning(byHandle));
  runner.StopSequence(byHandle);
  EXPECT_FALSE(runner.IsSequenceRunning(byHandle));

  runner.StartSequence(runner.WaitScaled(0.1f));
  runner.gameObject().SetActive(false);
  EXPECT_EQ(engine.sequences().RunningCount(), 0u) << "deactivation ends the object's sequences";
  runner.gameObject().SetActive(true);
  EXPECT_FALSE(runner.StartSequence(runner.WaitScaled(0.1f)).id == 0);

  engine.Destroy(&runner.gameObject());
  // A 0.1 s wait takes about six frames, so after a single one it cannot have ended by itself.
  Run(1);
  EXPECT_EQ(engine.sequences().RunningCount(), 0u) << "destruction ends them too";
}

TEST_F(SequenceTest, ASequenceThatStopsItselfDoesNotCrash) {
  struct SelfStopper : eng::Component {
    eng::SequenceHandle handle;
    int after = 0;
    eng::Sequence Body() {
      // The body runs inside StartSequence up to this wait, before the handle is assigned.
      // Stopping any earlier would use an empty handle.
      co_await eng::NextFrame();
      StopSequence(handle);
      co_await eng::NextFrame();
      ++after;
    }
  };
  auto& s = engine.CreateObject("s").AddComponent<SelfStopper>();
  s.handle = s.StartSequence(s.Body());
  Run(3);
  EXPECT_EQ(s.after, 0);
  EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, ManySequencesEndingInOneFrameAllRunAndEnd) {
  // Each one that ends must not shift the others out from under the frame's pass.
  for (int i = 0; i < 5; ++i) runner.StartSequence(runner.Frames());
  // Far longer than three frames, so this is the one sequence left running at the end.
  runner.StartSequence(runner.WaitScaled(10.0f));
  Run(3);
  int ends = 0;
  for (const std::string& line : runner.log) ends += line.rfind("end@", 0) == 0;
  EXPECT_EQ(ends, 5);
  EXPECT_EQ(engine.sequences().RunningCount(), 1u);
}

TEST_F(SequenceTest, ScheduledCallsByNameWithCancel) {
  int fired = 0, repeated = 0;
  runner.Invoke("Once", 0.5f, [&] { ++fired; });
  // Adds 100 so that a cancelled call that still fires shows up as 101, not as a plausible count.
  runner.Invoke("Cancelled", 0.5f, [&] { fired += 100; });
  runner.InvokeRepeating("Tick", 0.0f, 0.25f, [&] { ++repeated; });
  runner.CancelInvoke("Cancelled");
  EXPECT_TRUE(runner.IsInvoking("Once"));
  EXPECT_FALSE(runner.IsInvoking("Cancelled"));
  Run(30);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(repeated, 3) << "at 0, 0.25 and 0.5 s";
  runner.CancelInvoke();
  // Another second would bring about four more ticks if the repeating call were still alive.
  Run(60);
  EXPECT_EQ(repeated, 3);
}

}  // namespace
