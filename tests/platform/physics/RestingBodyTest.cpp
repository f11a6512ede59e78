// A body that has come to rest sleeps, so that a table of cut pieces costs
// nothing while it lies still; whatever would move it wakes it first: a push,
// a speed, a move of its transform, the floor moving or going, a kinematic
// body walking into it, a trigger arriving over it. A kinematic body left
// standing rests too, so what lies on it can; a ball on a gentle slope stops
// rolling.
#include <cmath>

#include "PhysicsScene.h"

namespace {

using physics_test::kFrame;
using physics_test::NoticeLog;
using physics_test::PhysicsScene;

class RestingBody : public PhysicsScene {
 protected:
  // A crate dropped on a floor, left until it sleeps (or ten seconds pass).
  void SetUp() override {
    floor = &Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    crate = &Box("crate", {0, 0.6f, 0}, {1, 1, 1});
    body = &Body(*crate);
    for (int i = 0; i < 600 && !body->IsSleeping(); ++i) engine.Step(kFrame);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  eng::GameObject* floor = nullptr;
  eng::GameObject* crate = nullptr;
  eng::Rigidbody* body = nullptr;
};

TEST_F(RestingBody, SleepsOnceStillAndStaysWhereItLies) {
  ASSERT_TRUE(body->IsSleeping());
  const glm::vec3 at = crate->transform().position();
  EXPECT_NEAR(at.y, 0.5f, 0.02f);
  Run(120);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(crate->transform().position(), at);
}

TEST_F(RestingBody, WakesForEveryWayOfMovingIt) {
  ASSERT_TRUE(body->IsSleeping());
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const std::vector<Case> cases = {
      {"a speed", [&] { body->SetVelocity({1, 0, 0}); }},
      {"a push", [&] { body->AddForce({0, 0, 2}, eng::ForceMode::Impulse); }},
      {"a move of its transform", [&] { crate->transform().SetPosition(crate->transform().position() + glm::vec3(0, 1, 0)); }},
      {"gravity switched back on", [&] {
         body->SetUseGravity(false);
         body->SetUseGravity(true);
         crate->transform().SetPosition(crate->transform().position() + glm::vec3(0, 1, 0));
       }},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 900 && !body->IsSleeping(); ++i) engine.Step(kFrame);
    ASSERT_TRUE(body->IsSleeping()) << "before " << c.what;
    const glm::vec3 before = crate->transform().position();
    c.act();
    Run(5);
    EXPECT_FALSE(body->IsSleeping()) << c.what;
    EXPECT_NE(crate->transform().position(), before) << c.what;
  }
}

TEST_F(RestingBody, FallsWhenTheFloorUnderItMovesOrGoes) {
  ASSERT_TRUE(body->IsSleeping());
  floor->transform().SetPosition({0, -2.0f, 0});
  Run(30);
  EXPECT_LT(crate->transform().position().y, 0.0f) << "the floor moved away under it";
  for (int i = 0; i < 900 && !body->IsSleeping(); ++i) engine.Step(kFrame);
  ASSERT_TRUE(body->IsSleeping());
  const float y = crate->transform().position().y;
  engine.Destroy(floor);
  Run(30);
  EXPECT_LT(crate->transform().position().y, y - 0.5f) << "the floor went";
}

TEST_F(RestingBody, AKinematicBodyWalkingIntoItPushesIt) {
  ASSERT_TRUE(body->IsSleeping());
  eng::GameObject& paddle = Box("paddle", {-2, 0.5f, 0}, {0.5f, 1, 2});
  Body(paddle, 1.0f, false).SetIsKinematic(true);
  for (int i = 0; i < 40; ++i) {
    paddle.transform().Translate({0.05f, 0, 0}, eng::Space::World);
    engine.Step(kFrame);
  }
  EXPECT_GT(crate->transform().position().x, 0.1f);
}

TEST_F(RestingBody, ATriggerMovedOverItStillNoticesIt) {
  ASSERT_TRUE(body->IsSleeping());
  eng::GameObject& zone = Box("zone", {5, 0.5f, 0}, {1, 1, 1}, true);
  auto& log = zone.AddComponent<NoticeLog>();
  Run(3);
  EXPECT_EQ(log.Count("enter"), 0);
  zone.transform().SetPosition({0, 0.5f, 0});
  Run(3);
  EXPECT_EQ(log.Count("enter"), 1);
  zone.transform().SetPosition({5, 0.5f, 0});
  Run(3);
  EXPECT_EQ(log.Count("exit"), 1);
}

TEST_F(RestingBody, RestsOnAStillKinematicBodyAndFallsWhenItMoves) {
  // An uncut food stands kinematic on the board; what was dropped on it must
  // come to rest there, and fall as soon as it is taken away.
  eng::GameObject& stand = Box("stand", {3, 0.5f, 0}, {1, 1, 1});
  Body(stand, 1.0f, false).SetIsKinematic(true);
  eng::GameObject& onTop = Box("onTop", {3, 1.6f, 0}, {0.6f, 0.6f, 0.6f});
  eng::Rigidbody& top = Body(onTop);
  for (int i = 0; i < 600 && !top.IsSleeping(); ++i) engine.Step(kFrame);
  ASSERT_TRUE(top.IsSleeping()) << "it lies still on a kinematic body that stands still";
  EXPECT_NEAR(onTop.transform().position().y, 1.3f, 0.02f);
  stand.transform().SetPosition({6, 0.5f, 0});
  Run(30);
  EXPECT_FALSE(top.IsSleeping());
  EXPECT_LT(onTop.transform().position().y, 1.0f) << "it falls once the kinematic body has moved away";
}

TEST_F(RestingBody, ABallOnAGentleSlopeStopsRollingAndRests) {
  // A slope of 3 degrees, a ball of 0.3 m radius let go on it.
  eng::GameObject& slope = Box("slope", {0, -0.5f, 10}, {10, 1, 10});
  slope.transform().SetRotation(glm::angleAxis(glm::radians(3.0f), glm::vec3(0, 0, 1)));
  eng::GameObject& ball = Object("ball", {0, 0.31f, 10});
  ball.AddComponent<eng::SphereCollider>(0.3f);
  eng::Rigidbody& rolling = Body(ball);
  for (int i = 0; i < 600 && !rolling.IsSleeping(); ++i) engine.Step(kFrame);
  EXPECT_TRUE(rolling.IsSleeping());
  EXPECT_LT(std::abs(ball.transform().position().x), 0.2f) << "it rolled away";
}

}  // namespace
