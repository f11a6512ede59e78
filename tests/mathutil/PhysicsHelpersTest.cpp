// The physics helpers on a real physics world, stepped one fixed step per frame.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mathutil/DontGoThroughThings.h"
#include "mathutil/PolygonCollider3d.h"
#include "mathutil/RigidDecay.h"
#include "mathutil/ScalingProduction.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame

// Gravity is off, so a body moves only by the velocity a test gives it and by what it meets. The
// log is reached without an engine, so it is cleared here to let a test find only its own
// messages. engine must be declared before world, whose initializer uses it.
class PhysicsScene : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetGravity(glm::vec3(0.0f));
    eng::Log::Clear();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kStep);
  }
  // `at` is the centre and `size` the full extent: a wall at x = 3 and 0.2 thick has faces at 2.9
  // and 3.1, the values the tests compare with.
  eng::GameObject& Wall(const glm::vec3& at, const glm::vec3& size, bool trigger = false) {
    eng::GameObject& o = engine.CreateObject("Wall");
    o.transform().SetPosition(at);
    o.AddComponent<eng::BoxCollider>(size).SetIsTrigger(trigger);
    return o;
  }
  // A ball of radius 0.5 flying along +x at `speed` units per second.
  eng::Rigidbody& Ball(float speed, bool guarded) {
    engine.BeginConstruction();
    eng::GameObject& o = engine.CreateObject("Ball");
    o.AddComponent<eng::SphereCollider>(0.5f);
    auto& body = o.AddComponent<eng::Rigidbody>();
    if (guarded) guard = &o.AddComponent<DontGoThroughThings>();
    engine.EndConstruction();
    body.SetVelocity({speed, 0.0f, 0.0f});
    return body;
  }
  eng::Engine engine{5};
  eng::PhysicsWorld& world = engine.AddService<eng::PhysicsWorld>();
  DontGoThroughThings* guard = nullptr;
};

// Notes where the guard left the body, in the same physics step.
struct AfterGuard : eng::Component {
  // The high order makes this run after the guard's FixedUpdate, so the position noted is the
  // corrected one.
  int ExecutionOrder() const override { return 100; }
  void FixedUpdate() override {
    if (auto* b = gameObject().GetComponent<eng::Rigidbody>()) xs.push_back(b->position().x);
  }
  std::vector<float> xs;
};

struct TriggerCount : eng::Component {
  void OnTriggerEnter(eng::Collider&) override { ++entered; }
  int entered = 0;
};

// One step carries the ball from x = 0 to 5, past the whole wall. The guard then finds the wall
// with a ray and puts the body back 0.45 before the face at 2.9, so at 2.45.
TEST_F(PhysicsScene, AFastBallIsPutBackInFrontOfAThinWall) {
  Wall({3.0f, 0.0f, 0.0f}, {0.2f, 10.0f, 10.0f});
  eng::Rigidbody& ball = Ball(250.0f, true);  // 5 units a step
  auto& after = ball.gameObject().AddComponent<AfterGuard>();
  Run(1);  // the first step takes it through the wall, before anything's Start
  EXPECT_NEAR(guard->minimumExtent, 0.5f, 1e-4f);
  EXPECT_NEAR(guard->partialExtent, 0.45f, 1e-4f);
  Run(1);
  ASSERT_GE(after.xs.size(), 1u);
  EXPECT_NEAR(after.xs[0], 2.9f - 0.45f, 1e-3f) << "0.45 short of where the ray met the wall";
  Run(30);
  EXPECT_LT(ball.position().x, 2.9f) << "it never gets through";
}

// The control for the test above: the world's own collision handling misses the wall at this
// speed, so the stop there is the guard's doing.
TEST_F(PhysicsScene, WithoutTheGuardTheSameBallGoesThrough) {
  Wall({3.0f, 0.0f, 0.0f}, {0.2f, 10.0f, 10.0f});
  eng::Rigidbody& ball = Ball(250.0f, false);
  Run(5);
  EXPECT_GT(ball.position().x, 3.1f);
}

TEST_F(PhysicsScene, ACrossedTriggerHearsOfItOnceAndDoesNotStopTheBall) {
  eng::GameObject& gate = Wall({3.0f, 0.0f, 0.0f}, {0.2f, 10.0f, 10.0f}, true);
  auto& heard = gate.AddComponent<TriggerCount>();
  eng::Rigidbody& ball = Ball(250.0f, true);
  Run(6);
  EXPECT_EQ(heard.entered, 1);
  EXPECT_GT(ball.position().x, 20.0f);
}

TEST_F(PhysicsScene, ASlowBallIsLeftToTheWorld) {
  Wall({3.0f, 0.0f, 0.0f}, {0.2f, 10.0f, 10.0f});
  eng::Rigidbody& ball = Ball(10.0f, true);  // 0.2 a step: under the smallest extent
  Run(100);
  EXPECT_LT(ball.position().x, 2.9f);
}

TEST_F(PhysicsScene, RigidDecayDividesTheSpeedAndTwiceTheSpinEveryInterval) {
  struct Case {
    float divisor;
    // speedFactor is 1 / divisor and spinFactor half of that. With a divisor of 2, the speed goes
    // from 8 to 4 and the spin from 4 to 1, then to 0.25 at the second damping.
    float speedFactor, spinFactor;
  };
  for (const Case c : {Case{1.0f, 1.0f, 0.5f}, Case{2.0f, 0.5f, 0.25f}}) {
    engine.BeginConstruction();
    eng::GameObject& o = engine.CreateObject("Spinner");
    o.AddComponent<eng::SphereCollider>(0.5f);
    auto& body = o.AddComponent<eng::Rigidbody>();
    body.SetAngularDrag(0.0f);
    auto& decay = o.AddComponent<RigidDecay>();
    // Set before the first frame, because set-up replaces the divisor by its inverse; a value
    // written later would be used as a factor.
    decay.DECAY_VELOCITY = c.divisor;
    engine.EndConstruction();
    body.SetVelocity({8.0f, 0.0f, 0.0f});
    body.SetAngularVelocity({0.0f, 0.0f, 4.0f});
    Run(1);  // Start, and the first damping step at once
    EXPECT_NEAR(glm::length(body.velocity()), 8.0f * c.speedFactor, 1e-3f) << c.divisor;
    EXPECT_NEAR(glm::length(body.angularVelocity()), 4.0f * c.spinFactor, 1e-3f) << c.divisor;
    Run(4);  // 0.08 s: not yet
    EXPECT_NEAR(glm::length(body.angularVelocity()), 4.0f * c.spinFactor, 1e-3f) << c.divisor;
    Run(1);  // 0.1 s after the first
    EXPECT_NEAR(glm::length(body.angularVelocity()), 4.0f * c.spinFactor * c.spinFactor, 1e-3f) << c.divisor;
    engine.Destroy(&o);
    Run(1);
  }
}

TEST_F(PhysicsScene, RigidDecayOnlyWhenSlowAndOnlyTheSpinWhenAsked) {
  engine.BeginConstruction();
  eng::GameObject& o = engine.CreateObject("Fast");
  o.AddComponent<eng::SphereCollider>(0.5f);
  auto& body = o.AddComponent<eng::Rigidbody>();
  body.SetAngularDrag(0.0f);
  auto& decay = o.AddComponent<RigidDecay>();
  decay.DECAY_VELOCITY = 2.0f;
  // Damping applies only below this speed: 8 is left alone, 4 is damped.
  decay.DECAY_EFFECTIVE_VELOCITY = 5.0f;
  decay.IS_DECAY_ROT_ONLY = true;
  engine.EndConstruction();
  body.SetVelocity({8.0f, 0.0f, 0.0f});
  body.SetAngularVelocity({0.0f, 2.0f, 0.0f});
  Run(3);
  EXPECT_NEAR(body.angularVelocity().y, 2.0f, 1e-3f) << "too fast to be damped";
  body.SetVelocity({4.0f, 0.0f, 0.0f});
  // Only 0.08 s have passed, less than the 0.1 s interval, yet the spin drops at once from 2 to 2
  // / 4 = 0.5: frames skipped for speed do not start the wait.
  Run(1);
  EXPECT_NEAR(body.velocity().x, 4.0f, 1e-3f) << "the speed is left alone";
  EXPECT_NEAR(body.angularVelocity().y, 0.5f, 1e-3f);
  decay.Setup();  // a second set-up inverts the divisor again
  EXPECT_FLOAT_EQ(decay.DECAY_VELOCITY, 2.0f);
}

TEST_F(PhysicsScene, ScalingPulsesAndIsBackAtRestEverySecond) {
  eng::GameObject& o = engine.CreateObject("Pulse");
  o.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
  auto& pulse = o.AddComponent<ScalingProduction>();
  // At pi radians a second, one second covers half a sine wave. The size is added to the resting
  // scale and not multiplied by it, so x peaks at 2 + 0.1 = 2.1 after 0.5 s and is back at 2 after
  // 1 s.
  pulse.mScalingSpeed = std::numbers::pi_v<float>;
  pulse.mScalingSize = {0.1f, 0.1f, 0.0f};
  float largest = 0.0f;
  for (int i = 0; i < 50; ++i) {  // one second
    engine.Step(kStep);
    largest = std::max(largest, o.transform().localScale().x);
    EXPECT_FLOAT_EQ(o.transform().localScale().z, 2.0f);
  }
  EXPECT_NEAR(largest, 2.1f, 1e-3f);
  EXPECT_NEAR(o.transform().localScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(pulse.mScalingTime, 1.0f, 1e-4f);
}

TEST_F(PhysicsScene, APolygonOfTwoPointsIsRefused) {
  eng::GameObject& o = engine.CreateObject("Line");
  auto& poly = o.AddComponent<PolygonCollider3d>();
  poly.vertexPos = {{0, 0, 0}, {1, 0, 0}};
  poly.Create();
  EXPECT_TRUE(eng::Log::Contains("There is not enough number of vertices.", eng::LogLevel::Error));
  EXPECT_EQ(o.GetComponent<eng::MeshCollider>(), nullptr);
  EXPECT_EQ(poly.mesh, nullptr);
}

// An L-shaped outline, clockwise: its notch must stay empty.
const std::vector<glm::vec3> kEll = {{0, 0, 0}, {0, 4, 0}, {1, 4, 0}, {1, 1, 0}, {4, 1, 0}, {4, 0, 0}};

TEST_F(PhysicsScene, AConcaveOutlineBecomesAClosedPrismThatRaysMeetOnlyWhereItIs) {
  engine.BeginConstruction();
  eng::GameObject& o = engine.CreateObject("Ell");
  o.AddComponent<eng::render::MeshRenderer>();
  auto& poly = o.AddComponent<PolygonCollider3d>();
  poly.vertexPos = kEll;
  poly.depth = 2.0f;
  // Set before construction ends, which is when the mesh is built, so the mesh is there before a
  // frame has run.
  poly.isCreateOnAwake = true;
  engine.EndConstruction();
  ASSERT_NE(poly.mesh, nullptr);
  EXPECT_EQ(poly.mesh->name, "Polygon Collider");
  // The outline covers 1 * 4 + 3 * 1 = 7, times the depth of 2. A missing or inward-facing
  // triangle would change the signed sum.
  EXPECT_NEAR(poly.mesh->Volume(), 7.0f * 2.0f, 1e-4f) << "closed and facing outwards";
  EXPECT_EQ(o.GetComponent<eng::render::MeshRenderer>()->mesh, poly.mesh);
  Run(1);
  auto hitsAt = [&](float x, float y) {
    return eng::Physics::Raycast(eng::Ray{{x, y, -10.0f}, {0, 0, 1}}, 20.0f);
  };
  EXPECT_TRUE(hitsAt(0.5f, 3.5f));
  EXPECT_TRUE(hitsAt(3.5f, 0.5f));
  EXPECT_FALSE(hitsAt(2.5f, 2.5f)) << "the notch";
  // From the side, in the outline's plane: the inner wall of the notch.
  eng::RaycastHit hit;
  // At y = 3 the slanted side of a convex hull would be met at x = 2; the true outline has its
  // wall at x = 1.
  ASSERT_TRUE(eng::Physics::Raycast(eng::Ray{{3.0f, 3.0f, 0.0f}, {-1, 0, 0}}, hit, 10.0f));
  EXPECT_NEAR(hit.point.x, 1.0f, 1e-3f);
}

TEST_F(PhysicsScene, MirroringTwiceGivesTheFirstShapeBackOnOneCollider) {
  eng::GameObject& o = engine.CreateObject("Ell");
  auto& poly = o.AddComponent<PolygonCollider3d>();
  poly.vertexPos = kEll;
  poly.Create(true, false);
  // Mirroring rewrites vertexPos itself: corner 4 goes from x = 4 to -4 and keeps its place in the
  // list, so the outline's winding is reversed until the second call.
  EXPECT_FLOAT_EQ(poly.vertexPos[4].x, -4.0f);
  EXPECT_NEAR(std::abs(poly.mesh->Volume()), 0.0f, 1e-6f) << "flat without a depth";
  EXPECT_EQ(poly.mesh->indices.size(), 4u * 3u) << "six corners, four triangles";
  poly.Create(true, false);
  EXPECT_EQ(poly.vertexPos, kEll);
  EXPECT_EQ(o.GetComponents<eng::MeshCollider>().size(), 1u);
}

}  // namespace
