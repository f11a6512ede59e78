/*
 * Tests the parts the rest of the engine stands on: seeded random draws, the frame clock,
 * transforms and the log. Most checks compare a result with one worked out independently, such as
 * a step count from elapsed time or a world matrix rebuilt from local values. The transform tests
 * need an engine to own their objects but do not step it, because changes to a transform can be
 * read back at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace {

// The argument types choose the overload: whole numbers leave out the maximum, floats may reach
// it. With 2000 draws over five values a missing one is practically impossible, so a set of five
// shows that 0 to 4 are all reachable.
TEST(RandomTest, IntegerRangesExcludeTheMaximumFloatRangesIncludeBothEnds) {
  eng::Random r(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
    const float f = r.Range(0.77f, 1.44f);
    ASSERT_GE(f, 0.77f);
    ASSERT_LE(f, 1.44f);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(r.Range(3, 3), 3) << "an empty range gives its minimum";
  EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, TheSameSeedReplaysTheSameDraws) {
  eng::Random a(9), b(9), c(10);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // One difference in 100 draws is enough, since two seeds may well agree on single draws.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(FrameClockTest, PhysicsStepsFollowScaledTimeAndAreCapped) {
  eng::FrameClock clock;
  int steps = 0;
  // A frame of about 0.0167 s is shorter than a 0.02 s step, so the clock has to carry the
  // remainder over. Without that, 60 frames would give no steps instead of 50.
  for (int i = 0; i < 60; ++i) steps += clock.BeginFrame(1.0f / 60.0f);
  EXPECT_EQ(steps, 50) << "one second is 50 steps of 0.02 s";
  clock.SetTimeScale(0.0f);
  EXPECT_EQ(clock.BeginFrame(1.0f / 60.0f), 0);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 1.0f / 60.0f);
  clock.SetTimeScale(1.0f);
  // Five seconds would need 250 steps of 0.02 s; the cap keeps one slow frame from causing even
  // slower ones.
  EXPECT_LE(clock.BeginFrame(5.0f), eng::FrameClock::kMaximumPhysicsStepsPerFrame) << "a stall cannot spiral";
  // 60 frames in the loop, one at time scale 0 and the long one make 62: paused and capped frames
  // count too.
  EXPECT_EQ(clock.frameCount(), 62);
}

TEST(TransformTest, ParentingWithAndWithoutKeepingTheWorldPlace) {
  eng::Engine engine;
  auto& parent = engine.CreateObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  auto& child = engine.CreateObject("child");
  child.transform().SetPosition({10, 0, 5});

  child.SetParent(&parent, true);
  const glm::vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.z, 5, 1e-4);
  // Only the length is checked, because the parent's quarter turn moves the offset to another
  // local axis.
  EXPECT_NEAR(glm::length(child.transform().localPosition()), 2.5f, 1e-4) << "5 m at the parent's scale of 2";

  auto& other = engine.CreateObject("other");
  other.transform().SetLocalPosition({1, 0, 0});
  other.SetParent(&parent, false);
  // Local (1, 0, 0) becomes (2, 0, 0) by the scale, and the quarter turn about y carries +x to -z,
  // giving z = -2.
  EXPECT_NEAR(other.transform().position().z, -2.0f, 1e-4) << "local kept: turned 90 degrees and scaled by 2";
  EXPECT_FALSE(parent.SetParent(&child)) << "no cycles";
}

// The world values are remembered between changes: every kind of change to an
// object or any ancestor must reach the objects under it, read at once or after
// the ancestors' world values were read first.
TEST(TransformTest, RememberedWorldValuesFollowEveryChangeAbove) {
  eng::Engine engine;
  auto& root = engine.CreateObject("root");
  auto& middle = engine.CreateObject("middle", &root);
  auto& leaf = engine.CreateObject("leaf", &middle);
  auto& elsewhere = engine.CreateObject("elsewhere");
  elsewhere.transform().SetPosition({0, 50, 0});
  leaf.transform().SetLocalPosition({1, 2, 3});
  // The world matrix worked out afresh from the local values up the chain.
  const auto fresh = [](const eng::GameObject& o) {
    glm::mat4 m(1.0f);
    // Walks from the object up to the root, so each ancestor's matrix goes on the left of what has
    // been gathered so far.
    for (const eng::GameObject* p = &o; p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
  };
  const auto expectCurrent = [&](const char* after) {
    for (const eng::GameObject* o : {&root, &middle, &leaf}) {
      const glm::mat4 want = fresh(*o);
      const glm::mat4 got = o->transform().localToWorldMatrix();
      // glm matrices are indexed by column first; column 3 holds the position, which is compared
      // again below through position().
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(got[c][r], want[c][r], 1e-3f) << o->name() << " after " << after;
      const glm::vec3 at = o->transform().position();
      EXPECT_NEAR(glm::length(at - glm::vec3(want[3])), 0.0f, 1e-3f) << o->name() << " after " << after;
      // The quaternion constructor takes w first, so this is no rotation. Rotations are gathered
      // apart from the matrix because a turn below an uneven scale such as (2, 3, 2) skews the
      // matrix axes.
      glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
      for (const eng::GameObject* p = o; p; p = p->parent()) turn = p->transform().localRotation() * turn;
      const glm::vec3 up = o->transform().up();
      EXPECT_NEAR(glm::length(up - turn * glm::vec3(0, 1, 0)), 0.0f, 1e-3f) << o->name() << " after " << after;
    }
  };
  // The changes build on each other and their order matters: "the new parent moving" reaches the
  // leaf only because the entry before it hung the middle object under elsewhere.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the root's local position", [&] { root.transform().SetLocalPosition({5, 0, 0}); }},
      {"the root's world position", [&] { root.transform().SetPosition({-3, 1, 0}); }},
      {"the middle's local rotation", [&] { middle.transform().SetLocalEulerAngles({0, 90, 0}); }},
      {"the middle's world rotation", [&] { middle.transform().SetRotation(eng::Transform::FromEuler({30, 0, 0})); }},
      {"the root's scale", [&] { root.transform().SetLocalScale({2, 3, 2}); }},
      {"a turn in the root's own axes", [&] { root.transform().Rotate({0, 0, 45}); }},
      {"a turn in world axes", [&] { middle.transform().Rotate({10, 0, 0}, eng::Space::World); }},
      {"a move", [&] { root.transform().Translate({0, 0, 4}); }},
      {"a look", [&] { middle.transform().LookAt({9, 9, 9}); }},
      {"a new parent, keeping the world place", [&] { middle.SetParent(&elsewhere, true); }},
      {"the new parent moving", [&] { elsewhere.transform().SetLocalPosition({0, -7, 2}); }},
      {"a new parent, keeping the local values", [&] { middle.SetParent(&root, false); }},
      {"leaving the parent", [&] { middle.SetParent(nullptr, false); }},
  };
  for (const auto& [what, change] : changes) {
    // Reading everything first fills the remembered values, so a change that fails to mark them
    // out of date shows up as a stale result.
    expectCurrent("the reads before");
    change();
    leaf.transform().localToWorldMatrix();  // the leaf first: its ancestors come known with it
    expectCurrent(what);
  }
}

TEST(TransformTest, EulerAnglesRoundTripAndRotateInOwnAxes) {
  eng::Engine engine;
  auto& o = engine.CreateObject("o");
  const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 350}, {300, 100, 5}};
  for (const glm::vec3& e : cases) {
    o.transform().SetLocalEulerAngles(e);
    const glm::quat back = eng::Transform::FromEuler(o.transform().localEulerAngles());
    // Compares rotations, not angles, as different angles can describe the same turn. The absolute
    // value is needed because a quaternion and its negative are the same rotation, with a dot
    // product of -1.
    EXPECT_NEAR(std::abs(glm::dot(back, o.transform().localRotation())), 1.0f, 1e-4) << e.x << "," << e.y << "," << e.z;
  }
  o.transform().SetLocalEulerAngles({0, 90, 0});
  o.transform().Translate({0, 0, 1});
  EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-4) << "forward after a quarter turn about y is +x";
}

TEST(LogTest, KeepsLinesEvenWithOutputOff) {
  eng::Log::SetOutputEnabled(false);
  eng::Log::Error("AudioManageris nothing");
  EXPECT_TRUE(eng::Log::Contains("AudioManageris nothing", eng::LogLevel::Error));
  // The level has to match as well as the text: a line logged as an error is not found among the
  // warnings.
  EXPECT_FALSE(eng::Log::Contains("AudioManageris nothing", eng::LogLevel::Warning));
  // The switch is shared by the whole process, so it is turned back on for the tests that follow.
  eng::Log::SetOutputEnabled(true);
}

}  // namespace
