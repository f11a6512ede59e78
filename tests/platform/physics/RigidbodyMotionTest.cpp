/*
 * Puts a ball with a rigid body through fixed physics steps and compares its speed and place with
 * values worked out by hand. The fixture gives the ball a mass of 2, no gravity and a step probe;
 * its tests change the body, advance it with RunSteps and read the result. Counting steps rather
 * than frames lets the expected values be written as multiples of kStep. The paddle test builds
 * its own scene and advances by frames, so it checks only lower bounds.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

using eng::ForceMode;
using eng::Rigidbody;
using eng::RigidbodyConstraints;

constexpr float kStep = eng::FrameClock::kFixedStep;

class Motion : public PhysicsScene {
 protected:
  void SetUp() override {
    ball = &Object("ball", {0, 5, 0});
    ball->AddComponent<eng::SphereCollider>(0.5f);
    body = &Body(*ball, 2.0f, false);
    probe = &ball->AddComponent<StepProbe>();
    engine.Step(kFrame);  // started, no step yet
  }
  eng::GameObject* ball = nullptr;
  Rigidbody* body = nullptr;
  StepProbe* probe = nullptr;
};

struct PushCase {
  ForceMode mode;
  glm::vec3 push;
  glm::vec3 velocityAfterOneStep;  // for a body of mass 2
};

// GoogleTest calls this to name the case in a failure, in place of a dump of its bytes.
void PrintTo(const PushCase& c, std::ostream* os) { *os << "mode " << static_cast<int>(c.mode); }

class Push : public Motion, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Push, GivenOnceItChangesTheVelocityAsItsModeSays) {
  body->AddForce(GetParam().push, GetParam().mode);
  RunSteps(*probe, 1);
  const glm::vec3 v = body->velocity();
  EXPECT_NEAR(v.x, GetParam().velocityAfterOneStep.x, 1e-5f);
  EXPECT_NEAR(v.y, GetParam().velocityAfterOneStep.y, 1e-5f);
  // No new push is given here. A force that stayed on would keep raising x, in the Force case from
  // 0.1 to 0.4.
  RunSteps(*probe, 3);
  EXPECT_NEAR(body->velocity().x, v.x, 1e-5f) << "a push acts once, not every step";
}

// Force and Impulse are divided by the mass of 2, the other two are not; Force and Acceleration
// are also scaled by the step. With a step of 0.02 s, a force of 10 gives 0.1 and an acceleration
// of 10 gives 0.2.
INSTANTIATE_TEST_SUITE_P(
    Modes, Push,
    ::testing::Values(PushCase{ForceMode::Force, {10, -250, 0}, {10 * kStep / 2, -250 * kStep / 2, 0}},
                      PushCase{ForceMode::Acceleration, {10, 0, 0}, {10 * kStep, 0, 0}},
                      PushCase{ForceMode::Impulse, {10, 0, 0}, {5, 0, 0}},
                      PushCase{ForceMode::VelocityChange, {10, 0, 0}, {10, 0, 0}}));

TEST_F(Motion, AKinematicBodyIgnoresPushes) {
  body->SetIsKinematic(true);
  body->AddForce({100, 0, 0}, ForceMode::Impulse);
  body->AddForce({100, 0, 0});
  RunSteps(*probe, 2);
  EXPECT_EQ(ball->transform().position(), glm::vec3(0, 5, 0));
}

TEST_F(Motion, GravityPullsAtItsRateAndCanBeSwitchedOff) {
  body->SetUseGravity(true);
  RunSteps(*probe, 10);
  EXPECT_NEAR(body->velocity().y, -9.81f * 10 * kStep, 1e-4f);
  body->SetUseGravity(false);
  // The ball is falling at about 1.96 m/s by now, so that speed is cleared before its height is
  // expected to stay exactly the same.
  body->SetVelocity(glm::vec3(0.0f));
  const float y = ball->transform().position().y;
  RunSteps(*probe, 10);
  EXPECT_EQ(ball->transform().position().y, y);
}

TEST_F(Motion, DragTakesItsShareOfTheSpeedEachStep) {
  for (float drag : {0.5f, 5.0f}) {
    body->SetDrag(drag);
    body->SetVelocity({3, 0, 0});
    RunSteps(*probe, 1);
    // From a speed of 3 and a step of 0.02 s, drag 0.5 leaves about 2.970 and drag 5 about 2.727.
    EXPECT_NEAR(body->velocity().x, 3.0f / (1.0f + drag * kStep), 1e-4f) << "drag " << drag;
  }
}

TEST_F(Motion, FrozenAxesHoldUnderGravityAndPushes) {
  body->SetUseGravity(true);
  body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // The frozen axis must hold back the upward 4, while the 1 along x carries on and covers 0.2 in
  // ten steps.
  body->SetVelocity({1, 4, 0});
  body->AddTorque({0, 0, 50}, ForceMode::Impulse);
  RunSteps(*probe, 10);
  EXPECT_EQ(ball->transform().position().y, 5.0f);
  EXPECT_NEAR(ball->transform().position().x, 10 * kStep, 1e-4f);
  EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f));

  body->SetConstraints(RigidbodyConstraints::FreezeAll);
  const glm::vec3 at = ball->transform().position();
  body->AddForce({0, 0, 500});
  RunSteps(*probe, 5);
  EXPECT_EQ(ball->transform().position(), at);
}

TEST_F(Motion, MovingTheTransformOfADynamicBodyTeleportsItWithItsSpeed) {
  body->SetVelocity({2, 0, 0});
  RunSteps(*probe, 1);
  ball->transform().SetPosition({-10, 1, 0});
  RunSteps(*probe, 1);
  // One step at speed 2 from the new place: the jump itself must not turn into speed.
  EXPECT_NEAR(ball->transform().position().x, -10 + 2 * kStep, 1e-4f);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 1e-5f);
  EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);
}

// A kinematic paddle moved by its transform pushes a resting ball away.
TEST_F(PhysicsScene, AKinematicBodyMovedByItsTransformPushesDynamicOnes) {
  eng::GameObject& paddle = Box("paddle", {-1, 0, 0}, {0.5f, 2, 2});
  Body(paddle, 1.0f, false).SetIsKinematic(true);
  eng::GameObject& ball = Object("ball", {0, 0, 0});
  ball.AddComponent<eng::SphereCollider>(0.25f);
  Rigidbody& b = Body(ball, 1.0f, false);
  for (int i = 0; i < 30; ++i) {
    paddle.transform().Translate({0.05f, 0, 0}, eng::Space::World);
    engine.Step(kFrame);
  }
  EXPECT_GT(b.velocity().x, 0.5f);
  // 0.5 is half the paddle's width plus the ball's radius, the distance at which they touch. The
  // paddle ends at -1 + 30 * 0.05 = 0.5, so the ball must be beyond 1.
  EXPECT_GT(ball.transform().position().x, paddle.transform().position().x + 0.5f);
}

// Switching a body between kinematic and dynamic, as the pen carrier does on
// every release and catch.
TEST_F(Motion, SwitchingKinematicStillsTheBodyAndKeepsItsPlace) {
  body->SetUseGravity(true);
  RunSteps(*probe, 5);
  body->SetIsKinematic(true);
  ball->transform().SetPosition({0, 5, 0});
  RunSteps(*probe, 5);
  EXPECT_EQ(ball->transform().position(), glm::vec3(0, 5, 0));
  body->SetIsKinematic(false);
  // Five steps of falling had built up about -0.98 m/s. None of it may come back, or the next step
  // would show more than its own share of gravity.
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
  RunSteps(*probe, 1);
  EXPECT_NEAR(body->velocity().y, -9.81f * kStep, 1e-4f);
  EXPECT_LT(ball->transform().position().y, 5.0f);
}

}  // namespace
}  // namespace physics_test
