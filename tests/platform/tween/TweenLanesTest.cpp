// Moves, scales and turns are stepped a curve at a time and written to their
// objects afterwards; values, colours and calls one at a time. These tests
// hold the two ways to the same numbers and the same order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/TweenService.h"

namespace {

using easing::EASE_TYPE;
using eng::tween::LoopType;
using eng::tween::TweenOptions;

constexpr float kFrame = 1.0f / 60.0f;

class TweenLanesTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  static TweenOptions Options(float time, EASE_TYPE ease = EASE_TYPE::linear) {
    TweenOptions o;
    o.time = time;
    o.ease = ease;
    return o;
  }

  eng::Engine engine{5};
  eng::tween::TweenService& tweens = eng::tween::TweenService::Of(engine);
};

// Every curve, on both clocks and on both legs of a ping-pong: each axis of a
// move lands on exactly the value a value tween of the same curve hands its
// callback, frame by frame, the first step and the exact ends included.
TEST_F(TweenLanesTest, EveryCurveMovesExactlyAsAValueTweenOfTheSameCurve) {
  engine.clock().SetTimeScale(0.5f);
  const glm::vec3 start(1.0f, 2.0f, -4.0f), end(5.0f, -3.0f, 2.5f);
  struct Run {
    std::string name;
    eng::GameObject* object;
    glm::vec3 value{0.0f};
  };
  std::vector<Run> runs;
  runs.reserve(easing::kEaseTypeCount);
  for (int c = 0; c < easing::kEaseTypeCount; ++c) {
    const auto curve = static_cast<EASE_TYPE>(c);
    auto& object = engine.CreateObject(std::string(easing::Name(curve)));
    object.transform().SetLocalPosition(start);
    runs.push_back({std::string(easing::Name(curve)), &object});
  }
  for (int c = 0; c < easing::kEaseTypeCount; ++c) {
    Run& run = runs[static_cast<std::size_t>(c)];
    TweenOptions o = Options(0.23f, static_cast<EASE_TYPE>(c));
    o.loop = LoopType::PingPong;
    o.ignoreTimeScale = c % 2 == 1;
    tweens.MoveTo(*run.object, {.x = end.x, .y = end.y, .z = end.z}, o);
    for (int axis = 0; axis < 3; ++axis) {
      TweenOptions v = o;
      v.onUpdate = [&run, axis](float value) { run.value[axis] = value; };
      tweens.ValueTo(*run.object, start[axis], end[axis], v);
    }
  }
  bool sawEnd = false, sawStart = false;
  for (int frame = 1; frame <= 60; ++frame) {
    Frames(1);
    for (const Run& run : runs) {
      const glm::vec3 at = run.object->transform().localPosition();
      ASSERT_EQ(at.x, run.value.x) << run.name << " frame " << frame;
      ASSERT_EQ(at.y, run.value.y) << run.name << " frame " << frame;
      ASSERT_EQ(at.z, run.value.z) << run.name << " frame " << frame;
      sawEnd = sawEnd || at == end;
      sawStart = sawStart || (frame > 1 && at == start);
    }
  }
  EXPECT_TRUE(sawEnd && sawStart) << "both legs ran to their exact ends";
}

// A destroyed or stopped object's tweens leave the lanes; the tweens that
// shared a lane with them, and those that take the freed places, go on to
// their own values at their own times, through a second round of leaving.
TEST_F(TweenLanesTest, ADyingOrStoppedTweenLeavesItsNeighboursOnCourse) {
  struct Moving {
    eng::GameObject* object;
    eng::tween::TweenHandle move;
    float endX, endScaleY;
  };
  auto start = [&](int count, float time, float step) {
    std::vector<Moving> made;
    for (int i = 0; i < count; ++i) {
      auto& o = engine.CreateObject(std::to_string(i));
      const float endX = step * static_cast<float>(i + 1), endY = static_cast<float>(i + 2);
      made.push_back({&o, tweens.MoveTo(o, {.x = endX}, Options(time)), endX, endY});
      tweens.ScaleTo(o, {.y = endY}, Options(time, EASE_TYPE::easeInQuad));
    }
    return made;
  };
  // Where a move of `steps` frames out of `of` stands, linear in x, in-quad in scale y.
  auto expectAt = [](const Moving& m, int steps, int of, const char* what) {
    const float t = static_cast<float>(steps) / static_cast<float>(of);
    EXPECT_NEAR(m.object->transform().localPosition().x, m.endX * t, 1e-3f) << what << " " << m.endX;
    EXPECT_NEAR(m.object->transform().localScale().y, 1.0f + (m.endScaleY - 1.0f) * t * t, 1e-3f)
        << what << " " << m.endX;
  };
  std::vector<Moving> first = start(6, 1.0f, 10.0f);
  Frames(20);
  engine.Destroy(first[0].object);  // the first of its lanes: the last one moves into its place
  engine.Destroy(first[3].object);
  tweens.Stop(first[5].move);  // its scale goes on
  Frames(2);
  std::vector<Moving> second = start(6, 0.5f, 100.0f);  // into the freed places and beyond
  Frames(8);
  EXPECT_EQ(tweens.RunningCount(), 19u);
  for (int i : {1, 2, 4}) expectAt(first[static_cast<std::size_t>(i)], 30, 60, "first");
  for (const Moving& m : second) expectAt(m, 8, 30, "second");
  const float stoppedAt = first[5].object->transform().localPosition().x;
  const float secondStoppedAt = second[0].object->transform().localPosition().x;
  tweens.Stop(second[0].move);
  engine.Destroy(first[1].object);
  Frames(30);
  for (int i : {2, 4}) expectAt(first[static_cast<std::size_t>(i)], 60, 60, "first");
  for (std::size_t i = 1; i < second.size(); ++i) expectAt(second[i], 30, 30, "second");
  EXPECT_EQ(first[5].object->transform().localPosition().x, stoppedAt);
  EXPECT_EQ(first[5].object->transform().localScale().y, 7.0f);
  EXPECT_EQ(second[0].object->transform().localPosition().x, secondStoppedAt);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

// A completion call runs in the middle of the step: a later move it stops is
// not written this frame, a later move whose object it hides holds its time,
// and a move it makes begins on the next frame.
TEST_F(TweenLanesTest, ACompletionCallStopsHoldsAndAddsLaterTweensInTheSameStep) {
  auto& a = engine.CreateObject("a");
  auto& b = engine.CreateObject("b");
  auto& c = engine.CreateObject("c");
  eng::tween::TweenHandle stopped;
  float bBefore = 0, cBefore = 0;
  TweenOptions first = Options(0.1f);
  first.onComplete = [&] {
    bBefore = b.transform().localPosition().x;
    cBefore = c.transform().localPosition().x;
    tweens.Stop(stopped);
    c.SetActive(false);
    tweens.MoveTo(a, {.x = 30.0f}, Options(0.5f));
  };
  tweens.ValueTo(a, 0, 1, first);
  stopped = tweens.MoveTo(b, {.x = 60.0f}, Options(1.0f));
  tweens.MoveTo(c, {.x = 60.0f}, Options(1.0f));

  Frames(6);  // the value ends in the sixth step
  EXPECT_NEAR(bBefore, 5.0f, 1e-3f) << "five steps written before the call";
  EXPECT_EQ(b.transform().localPosition().x, bBefore) << "stopped before its sixth write";
  EXPECT_EQ(c.transform().localPosition().x, cBefore) << "hidden before its sixth step";
  EXPECT_EQ(a.transform().localPosition().x, 0.0f) << "the new move waits for the next frame";
  c.SetActive(true);
  Frames(1);
  EXPECT_NEAR(a.transform().localPosition().x, 1.0f, 1e-3f);
  EXPECT_NEAR(c.transform().localPosition().x, 6.0f, 1e-3f) << "the held step is not made up";
  Frames(53);  // the sixtieth frame: 59 steps made
  EXPECT_LT(c.transform().localPosition().x, 60.0f) << "one frame late";
  Frames(1);
  EXPECT_EQ(c.transform().localPosition().x, 60.0f);
}

// Tweens of many curves and kinds that end in the same step call back in the
// order they were made, and each call sees the objects of the tweens before
// it already at their ends and those after it not yet.
TEST_F(TweenLanesTest, EndsInOneStepCallBackInTheOrderTweensWereMade) {
  const EASE_TYPE curves[] = {EASE_TYPE::easeOutBack, EASE_TYPE::linear,      EASE_TYPE::easeInQuad,
                              EASE_TYPE::easeOutExpo, EASE_TYPE::easeInOutSine, EASE_TYPE::linear,
                              EASE_TYPE::spring,      EASE_TYPE::easeOutBounce};
  constexpr int kCount = 8;
  std::vector<eng::GameObject*> objects;
  for (int i = 0; i < kCount; ++i) objects.push_back(&engine.CreateObject(std::to_string(i)));
  auto atEnd = [&](int i) {
    const auto& tr = objects[static_cast<std::size_t>(i)]->transform();
    return i % 4 == 3 ? tr.localScale().x == 3.0f : tr.localPosition().x == 10.0f;
  };
  std::vector<int> order;
  std::vector<std::string> wrong;
  for (int i = 0; i < kCount; ++i) {
    TweenOptions o = Options(0.1f, curves[i]);
    o.ignoreTimeScale = i == 5;
    o.onComplete = [&, i] {
      order.push_back(i);
      for (int j = 0; j < kCount; ++j)
        if (j != 2 && atEnd(j) != (j <= i)) wrong.push_back(std::to_string(i).append(" sees ").append(std::to_string(j)));
    };
    eng::GameObject& target = *objects[static_cast<std::size_t>(i)];
    if (i == 2) {
      o.onUpdate = [](float) {};
      tweens.ValueTo(target, 0.0f, 10.0f, o);  // a value tween moves nothing
    } else if (i % 4 == 3) {
      tweens.ScaleTo(target, {.x = 3.0f}, o);
    } else {
      tweens.MoveTo(target, {.x = 10.0f}, o);
    }
  }
  Frames(5);
  EXPECT_TRUE(order.empty());
  Frames(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(wrong.empty()) << wrong.front();
}

// The engine tells the tweens when an object goes, at the end of the frame
// in which it was asked to; the step itself never asks. A callback that
// destroys an object leaves that object's later move written this frame; the
// next frame the object, its child and their tweens are gone, a tween asked
// for by the dying object's own OnDestroy is refused, and new objects, likely
// at the freed addresses, run their own tweens to their ends.
TEST_F(TweenLanesTest, AnObjectDestroyedByACallbackIsForgottenWithoutAskingEveryStep) {
  struct AsksForATweenWhenDestroyed : eng::Component {
    eng::tween::TweenService* tweens = nullptr;
    eng::tween::TweenHandle* asked = nullptr;  // outlives the component
    void OnDestroy() override { *asked = tweens->MoveTo(gameObject(), {.x = 1.0f}, TweenOptions{}); }
  };
  auto& keeper = engine.CreateObject("keeper");
  auto& doomed = engine.CreateObject("doomed");
  auto& child = engine.CreateObject("child", &doomed);
  auto& watcher = doomed.AddComponent<AsksForATweenWhenDestroyed>();
  eng::tween::TweenHandle asked{99}, askedThen;
  watcher.tweens = &tweens;
  watcher.asked = &asked;
  TweenOptions end = Options(0.1f);
  end.onComplete = [&] { engine.Destroy(&doomed); };
  tweens.ValueTo(keeper, 0.0f, 1.0f, end);
  tweens.MoveTo(doomed, {.x = 60.0f}, Options(1.0f));
  tweens.ScaleTo(child, {.y = 4.0f}, Options(1.0f, EASE_TYPE::easeInQuad));
  tweens.MoveTo(keeper, {.x = 60.0f}, Options(1.0f));
  Frames(5);
  // Read in the sixth frame's late calls, after the tweens and before the
  // destruction at its end.
  struct Reads : eng::Component {
    std::function<void()> read;
    void LateUpdate() override {
      if (read) read();
      read = nullptr;
    }
  };
  float doomedX = 0.0f;
  std::size_t countThen = 0;
  keeper.AddComponent<Reads>().read = [&] {
    doomedX = doomed.transform().localPosition().x;
    countThen = tweens.RunningCount();
    askedThen = asked;
  };
  Frames(1);
  EXPECT_NEAR(doomedX, 6.0f, 1e-3f) << "written in the frame of the call";
  EXPECT_EQ(countThen, 3u) << "the value tween ended; the doomed object's two go on to the frame's end";
  EXPECT_EQ(askedThen.id, 99u) << "OnDestroy had not run yet";
  EXPECT_FALSE(static_cast<bool>(asked)) << "no tween for an object on its way out";
  EXPECT_EQ(tweens.RunningCount(), 1u);
  Frames(1);
  EXPECT_EQ(tweens.RunningCount(), 1u);
  EXPECT_NEAR(keeper.transform().localPosition().x, 7.0f, 1e-3f);

  std::vector<eng::GameObject*> fresh;
  for (int i = 0; i < 8; ++i) {
    fresh.push_back(&engine.CreateObject("fresh" + std::to_string(i)));
    tweens.MoveTo(*fresh.back(), {.x = 2.0f * static_cast<float>(i)}, Options(0.05f, EASE_TYPE::easeOutExpo));
  }
  EXPECT_EQ(tweens.RunningCount(), 9u);
  Frames(3);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(fresh[static_cast<std::size_t>(i)]->transform().localPosition().x, 2.0f * static_cast<float>(i));
  EXPECT_EQ(tweens.RunningCount(), 1u);
  for (auto* o : fresh) engine.Destroy(o);
  tweens.MoveTo(*fresh[0], {.x = 5.0f}, Options(1.0f));  // asked before the frame's end: dropped with it
  Frames(1);
  EXPECT_EQ(tweens.RunningCount(), 1u);
  EXPECT_EQ(tweens.CountOn(keeper), 1u);
}

// A frame of nothing but begun moves, scales and turns of local values, none
// ending and no two on one value, is written lane by lane; any other frame in
// the order the tweens were made. Two engines run the same tweens, the second
// with a value tween besides that keeps every frame in order: moves, scales
// and turns of many curves on both clocks, an object hidden for a while, the
// ends of ping-pong legs, and a second move on one object (the later wins)
// must leave every object at the very same values in both.
TEST_F(TweenLanesTest, AFrameWrittenLaneByLaneMatchesOneWrittenInOrder) {
  struct World {
    eng::Engine engine{5};
    eng::tween::TweenService& tweens = eng::tween::TweenService::Of(engine);
    std::vector<eng::GameObject*> objects;
  };
  World lanes, ordered;
  float sink = 0.0f;
  for (World* w : {&lanes, &ordered}) {
    w->engine.clock().SetTimeScale(0.5f);
    for (int i = 0; i < 24; ++i) {
      auto& o = w->engine.CreateObject(std::to_string(i));
      o.transform().SetLocalPosition(glm::vec3(static_cast<float>(i), 1.0f, -2.0f));
      w->objects.push_back(&o);
      TweenOptions opt = Options(0.3f + 0.01f * static_cast<float>(i), static_cast<EASE_TYPE>(i % 22));
      opt.loop = LoopType::PingPong;
      opt.ignoreTimeScale = i % 3 == 0;
      const float to = 3.0f + static_cast<float>(i);
      switch (i % 3) {
        case 0:
          w->tweens.MoveTo(o, {.x = to, .y = -to}, opt);
          break;
        case 1:
          w->tweens.ScaleTo(o, {.x = to, .z = 0.5f}, opt);
          break;
        default:
          w->tweens.RotateTo(o, {.y = 10.0f * to}, opt);
      }
    }
  }
  TweenOptions keepsOrder = Options(100.0f);
  keepsOrder.onUpdate = [&sink](float v) { sink += v; };
  ordered.tweens.ValueTo(ordered.engine.CreateObject("value"), 0.0f, 1.0f, keepsOrder);
  auto same = [&](int frame) {
    for (std::size_t i = 0; i < lanes.objects.size(); ++i) {
      const auto& a = lanes.objects[i]->transform();
      const auto& b = ordered.objects[i]->transform();
      ASSERT_EQ(a.localPosition(), b.localPosition()) << i << " frame " << frame;
      ASSERT_EQ(a.localScale(), b.localScale()) << i << " frame " << frame;
      ASSERT_EQ(a.localRotation(), b.localRotation()) << i << " frame " << frame;
    }
  };
  bool moved = false;
  for (int frame = 1; frame <= 90; ++frame) {
    if (frame == 10 || frame == 25)
      for (World* w : {&lanes, &ordered}) w->objects[4]->SetActive(frame == 25);
    if (frame == 40)
      for (World* w : {&lanes, &ordered}) w->tweens.MoveTo(*w->objects[0], {.z = 9.0f}, Options(0.1f));
    lanes.engine.Step(kFrame);
    ordered.engine.Step(kFrame);
    same(frame);
    moved = moved || lanes.objects[1]->transform().localScale().x != 1.0f;
    // The first move holds z where it was; the later one takes it to 9 and ends.
    const float z = lanes.objects[0]->transform().localPosition().z;
    if (frame >= 40 && frame < 51) {
      EXPECT_GT(z, -2.0f) << "the later move on the same value wins, frame " << frame;
    }
    if (frame == 51) {
      EXPECT_EQ(z, 9.0f);
    }
  }
  EXPECT_TRUE(moved);
}

}  // namespace
