// A body that has come to rest sleeps, so that a table of cut pieces costs
// nothing while it lies still; whatever would move it wakes it first: a push,
// a speed, a move of its transform, the floor moving or going, a kinematic
// body walking into it, a trigger arriving over it.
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

}  // namespace
