/*
 * Drives tweens through a real engine, stepped in fixed frames, and checks what they leave on
 * transforms, colours and callbacks. A test asks the engine's tween service for tweens on an
 * object, advances whole frames, then reads the object or the values its callbacks recorded. Time
 * passes in these tests only through Frames, so a frame count is an elapsed time: 30 frames are
 * half a second. The engine, the service reference and the box belong to a fixture that is built
 * afresh per test, so tweens and time scale do not carry over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/ColorTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenService.h"

namespace {

using easing::EASE_TYPE;
using eng::tween::LoopType;
using eng::tween::TweenOptions;

// Tween times here are whole multiples of this step, such as 0.05 s for 3 frames and 0.25 s for
// 15, so a tween ends on a known frame.
constexpr float kFrame = 1.0f / 60.0f;

struct Tint : eng::Component, eng::ColorTarget {
  glm::vec4 color{1.0f};
  glm::vec4 GetColor() const override { return color; }
  void SetColor(const glm::vec4& rgba) override { color = rgba; }
};

class TweenServiceTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // On a linear curve the value after n frames is start + (end - start) * n / (60 * time), which
  // lets expected values be worked out by hand.
  TweenOptions Linear(float time) {
    TweenOptions o;
    o.time = time;
    o.ease = EASE_TYPE::linear;
    return o;
  }

  // Must stay declared before the two references below, which are taken from it during
  // construction.
  eng::Engine engine{3};
  eng::tween::TweenService& tweens = eng::tween::TweenService::Of(engine);
  eng::GameObject& box = engine.CreateObject("box");
};

TEST_F(TweenServiceTest, ValueRunsItsTimeAndEndsOnItsValue) {
  std::vector<float> seen;
  int completed = 0;
  auto o = Linear(0.5f);
  o.onUpdate = [&](float v) { seen.push_back(v); };
  o.onComplete = [&] { ++completed; };
  const auto handle = tweens.ValueTo(box, 2.0f, 4.0f, o);

  Frames(15);
  // Fifteen frames are 0.25 s of 0.5 s, so 2 + (4 - 2) * 0.5 = 3.
  EXPECT_NEAR(seen.back(), 3.0f, 1e-4f);
  EXPECT_TRUE(tweens.IsRunning(handle));
  Frames(15);
  // One update per frame and none from ValueTo itself: 15 + 15 = 30.
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_EQ(seen.back(), 4.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tweens.IsRunning(handle));
  Frames(5);
  EXPECT_EQ(seen.size(), 30u) << "a finished tween is gone";
}

TEST_F(TweenServiceTest, LastStepLandsExactlyEvenWhereTheCurveOnlyComesClose) {
  float last = 0;
  TweenOptions o;  // the default curve, easeOutExpo, stops 1/1024 short
  o.time = 0.2f;
  o.onUpdate = [&](float v) { last = v; };
  tweens.ValueTo(box, 0.0f, 1.0f, o);
  Frames(12);
  // The bare curve would give 1 - 1/1024, about 0.99902, so this exact comparison holds only if
  // the last step hands over the end value itself.
  EXPECT_EQ(last, 1.0f);
}

TEST_F(TweenServiceTest, DelayHoldsAndStartValuesAreTakenWhenItEnds) {
  auto o = Linear(1.0f);
  o.delay = 0.5f;
  tweens.MoveTo(box, {.x = 10.0f}, o);
  Frames(20);
  EXPECT_EQ(box.transform().localPosition(), glm::vec3(0.0f)) << "untouched during the delay";
  box.transform().SetLocalPosition({4.0f, 1.0f, 2.0f});  // moved by someone else before the start
  // Ten frames use up the rest of the 30-frame delay and 30 more are half of the one-second move:
  // 4 + (10 - 4) * 0.5 = 7. A start taken when MoveTo was called would give 5.
  Frames(10 + 30);
  EXPECT_NEAR(box.transform().localPosition().x, 7.0f, 1e-3f) << "half-way from where it was at the start";
  EXPECT_EQ(box.transform().localPosition().y, 1.0f) << "axes not named keep their value";
  EXPECT_EQ(box.transform().localPosition().z, 2.0f);
}

TEST_F(TweenServiceTest, UnscaledTweensRunWhileTheGameIsPaused) {
  float scaledValue = 0, unscaledValue = 0;
  auto scaled = Linear(0.5f);
  scaled.onUpdate = [&](float v) { scaledValue = v; };
  auto unscaled = Linear(0.5f);
  unscaled.ignoreTimeScale = true;
  unscaled.onUpdate = [&](float v) { unscaledValue = v; };
  tweens.ValueTo(box, 0, 1, scaled);
  tweens.ValueTo(box, 0, 1, unscaled);
  // Set after both tweens are made: the scale is felt as they step, not fixed at creation.
  engine.clock().SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(scaledValue, 0.0f);
  EXPECT_EQ(unscaledValue, 1.0f);
}

TEST_F(TweenServiceTest, PingPongReachesBothEndsExactlyEveryLeg) {
  std::vector<float> ends;
  int legs = 0;
  TweenOptions o;
  o.time = 0.25f;
  o.ease = EASE_TYPE::easeInOutSine;
  o.loop = LoopType::PingPong;
  o.onUpdate = [&](float v) {
    // Exact comparison on purpose: a leg that came merely close to its end would leave the list
    // short. The opening 0 is not recorded, because the first update comes one frame into the
    // curve.
    if (v == 0.0f || v == 1.0f) ends.push_back(v);
  };
  o.onComplete = [&] { ++legs; };
  tweens.ValueTo(box, 0, 1, o);
  Frames(60);  // four legs of 15 frames
  EXPECT_EQ(ends, (std::vector<float>{1, 0, 1, 0}));
  // The completion call comes at the end of a leg, not once for the whole tween.
  EXPECT_EQ(legs, 4);
  EXPECT_EQ(tweens.CountOn(box), 1u) << "ping-pong goes on";
}

TEST_F(TweenServiceTest, LoopStartsAgainFromTheStart) {
  std::vector<float> values;
  auto o = Linear(0.1f);
  o.loop = LoopType::Loop;
  o.onUpdate = [&](float v) { values.push_back(v); };
  tweens.ValueTo(box, 0, 6, o);
  Frames(12);
  // Six frames from 0 to 6 are one unit a frame. The sixth update reports the full end value
  // instead of wrapping to 0, and the seventh is already one frame into the next run.
  EXPECT_EQ(values[5], 6.0f);
  EXPECT_NEAR(values[6], 1.0f, 1e-4f) << "the second run begins near the start again";
}

TEST_F(TweenServiceTest, WorldMovesFollowTheWorldUnderAMovedParent) {
  auto& parent = engine.CreateObject("parent");
  parent.transform().SetLocalPosition({100, 0, 0});
  box.SetParent(&parent, false);
  auto o = Linear(0.1f);
  o.isLocal = false;
  tweens.MoveTo(box, {.x = 110.0f}, o);
  Frames(6);
  // World 110 under a parent at 100 is local 10. Taken as a local target, 110 would put the box at
  // world 210.
  EXPECT_NEAR(box.transform().position().x, 110.0f, 1e-3f);
  EXPECT_NEAR(box.transform().localPosition().x, 10.0f, 1e-3f);
}

TEST_F(TweenServiceTest, ScaleChangesOnlyTheNamedAxes) {
  box.transform().SetLocalScale({0, 0, 1});
  tweens.ScaleTo(box, {.x = 1, .y = 2}, Linear(0.1f));
  Frames(6);
  EXPECT_EQ(box.transform().localScale(), glm::vec3(1, 2, 1));
}

TEST_F(TweenServiceTest, TurnsTakeTheShortWayRound) {
  box.transform().SetLocalEulerAngles({0, 350, 0});
  // From 350 to 10 is 20 degrees forward, so half-way is 0. Rounding may read that back as just
  // above 0 or just below 360, hence the two-sided check.
  tweens.RotateTo(box, {.y = 10.0f}, Linear(0.2f));
  Frames(6);
  const float halfWay = box.transform().localEulerAngles().y;
  EXPECT_TRUE(halfWay < 1.0f || halfWay > 359.0f) << "through 0, not through 180: " << halfWay;
  Frames(6);
  EXPECT_NEAR(box.transform().localEulerAngles().y, 10.0f, 1e-2f);
}

TEST_F(TweenServiceTest, ColourTweensDriveTheColourTarget) {
  auto& tint = box.AddComponent<Tint>();
  tint.color = {1, 1, 1, 1};
  tweens.ColorTo(box, {0, 0.5f, 1, 0}, Linear(0.1f));
  Frames(3);
  // Half of 0.1 s: alpha and red both go from 1 to 0, so both stand at 0.5.
  EXPECT_NEAR(tint.color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(tint.color.r, 0.5f, 1e-3f);
  Frames(3);
  EXPECT_EQ(tint.color, glm::vec4(0, 0.5f, 1, 0));
}

TEST_F(TweenServiceTest, ColourOnAnObjectWithoutColourIsRefused) {
  // Cleared first so that the warning found below comes from this ColorTo call.
  eng::Log::Clear();
  EXPECT_FALSE(tweens.ColorTo(box, {0, 0, 0, 0}, Linear(0.1f)));
  EXPECT_TRUE(eng::Log::Contains("has nothing with a colour", eng::LogLevel::Warning));
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenServiceTest, StoppingByObjectChildrenOrAll) {
  auto& child = engine.CreateObject("child", &box);
  auto& other = engine.CreateObject("other");
  for (auto* o : {&box, &child, &other}) tweens.ValueTo(*o, 0, 1, Linear(1));

  tweens.StopTweens(box);
  EXPECT_EQ(tweens.CountOn(box), 0u);
  EXPECT_EQ(tweens.CountOn(child), 1u) << "children only when asked";
  // The box has no tweens left by now, yet the call still reaches down to its child.
  tweens.StopTweens(box, true);
  EXPECT_EQ(tweens.CountOn(child), 0u);
  EXPECT_EQ(tweens.CountOn(other), 1u);
  tweens.StopAll();
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenServiceTest, CallbacksMayStopAndStartTweensWhileTheyStep) {
  std::vector<int> order;
  auto first = Linear(0.05f);
  first.onComplete = [&] {
    order.push_back(1);
    // Stops must come before the new ValueTo, or the new tween would be stopped too. Both
    // originals are due in the third frame; the first made completes first, so the second goes
    // before its own completion can push 2.
    tweens.StopAll();  // also the second one, which has not run its step yet
    auto next = Linear(0.05f);
    next.onComplete = [&] { order.push_back(3); };
    tweens.ValueTo(box, 0, 1, next);
  };
  auto second = Linear(0.05f);
  second.onComplete = [&] { order.push_back(2); };
  tweens.ValueTo(box, 0, 1, first);
  tweens.ValueTo(box, 0, 1, second);
  Frames(3);
  EXPECT_EQ(order, (std::vector<int>{1}));
  Frames(3);
  EXPECT_EQ(order, (std::vector<int>{1, 3})) << "a tween made in a callback starts on the next frame";
}

TEST_F(TweenServiceTest, TweensWaitOnInactiveObjectsAndDieWithDestroyedOnes) {
  float value = 0;
  auto o = Linear(0.5f);
  o.onUpdate = [&](float v) { value = v; };
  tweens.ValueTo(box, 0, 1, o);
  box.SetActive(false);
  // Thirty frames would have finished the 0.5 s tween. Hidden time is not made up afterwards: the
  // next 15 frames bring it to 0.5, not to its end.
  Frames(30);
  EXPECT_EQ(value, 0.0f);
  box.SetActive(true);
  Frames(15);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  engine.Destroy(&box);
  // A destroyed object's tweens are counted out after the next step, so the frame has to run
  // before the check.
  Frames(1);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenServiceTest, DelayedCallRunsOnceAndIsCancelledWithTheObject) {
  int calls = 0;
  tweens.DelayedCall(box, 0.1f, [&] { ++calls; });
  // 0.1 s is six frames: still silent after five, called on the sixth.
  Frames(5);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(10);
  EXPECT_EQ(calls, 1);
  tweens.DelayedCall(box, 0.1f, [&] { ++calls; });
  // A delayed call belongs to its object like a tween, so stopping the object's tweens drops it;
  // the ten frames after go well past its sixth.
  tweens.StopTweens(box);
  Frames(10);
  EXPECT_EQ(calls, 1);
}

}  // namespace
