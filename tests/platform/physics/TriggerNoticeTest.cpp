/*
 * Checks when colliders report that they enter, leave or hit each other, and what those notices
 * carry. NoticeLog components record the notices, while a StepProbe records where the ball stood
 * before each step, so a notice can be matched with the step that caused it. The falling-sphere
 * tests share one scene with a ball above a trigger zone; the others place their own shapes, run
 * some frames and count the entries. Several cases overlap shapes on purpose and expect silence,
 * because a pair reports only under certain conditions, such as one side belonging to a body.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/engine/Log.h"

namespace physics_test {
namespace {

using eng::BoxCollider;
using eng::Rigidbody;
using eng::SphereCollider;

constexpr float kRadius = 0.25f;
constexpr float kZoneTop = 0.5f, kZoneBottom = -0.5f;

class FallingSphere : public PhysicsScene {
 protected:
  void SetUp() override {
    ball = &Object("ball", {0, 2, 0});
    ball->SetTag("Respawn");
    ball->AddComponent<SphereCollider>(kRadius);
    Body(*ball);
    probe = &ball->AddComponent<StepProbe>();
    // The probe has to exist before the logs, which take it to mark their entries with a step
    // number.
    ballLog = &ball->AddComponent<NoticeLog>(probe);
    zone = &Box("zone", {0, 0, 0}, {2, 1, 2}, true);
    zone->SetTag("Presentation");
    zoneLog = &zone->AddComponent<NoticeLog>(probe);
  }
  // Whether the ball overlapped the zone where it stood before step n (1-based).
  bool OverlapsBefore(int n) const {
    // before[0] is the place before step 1, so n must be at least 1 and at most the number of
    // steps recorded.
    const float y = probe->before[static_cast<std::size_t>(n - 1)].y;
    // Strict on both sides: the ball overlaps while its centre lies between -0.75 and 0.75, and
    // just reaching an edge does not count.
    return y - kRadius < kZoneTop && y + kRadius > kZoneBottom;
  }

  eng::GameObject* zone = nullptr;
  eng::GameObject* ball = nullptr;
  StepProbe* probe = nullptr;
  NoticeLog* zoneLog = nullptr;
  NoticeLog* ballLog = nullptr;
};

TEST_F(FallingSphere, EntersAndLeavesOnceOnTheStepsItCrossesTheEdges) {
  RunSteps(*probe, 90);  // 1.8 s: through the zone and well below it
  ASSERT_LT(ball->transform().position().y, kZoneBottom - 1.0f);

  for (NoticeLog* log : {zoneLog, ballLog}) {
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(log->entries[0].kind, "enter");
    EXPECT_EQ(log->entries[1].kind, "exit");
  }
  // Each side learns the other's tag.
  EXPECT_EQ(zoneLog->entries[0].otherTag, "Respawn");
  EXPECT_EQ(ballLog->entries[0].otherTag, "Presentation");

  // The notices come in the very steps whose check first saw the ball inside
  // and first saw it gone.
  const int enter = zoneLog->entries[0].step, exit = zoneLog->entries[1].step;
  EXPECT_TRUE(OverlapsBefore(enter));
  // enter - 1 is still a valid step, because the ball starts at height 2, clear of the zone, and
  // cannot enter in step 1.
  EXPECT_FALSE(OverlapsBefore(enter - 1));
  EXPECT_FALSE(OverlapsBefore(exit));
  EXPECT_TRUE(OverlapsBefore(exit - 1));
  EXPECT_EQ(ballLog->entries[0].step, enter);
  EXPECT_EQ(ballLog->entries[1].step, exit);
}

TEST_F(FallingSphere, AColliderDisabledInsideLeavesSilentlyAndEntersAgainWhenEnabled) {
  // Without gravity the ball stays at the zone's centre, so only switching its collider can change
  // the overlap.
  ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  ball->transform().SetPosition({0, 0, 0});
  RunSteps(*probe, 3);
  ASSERT_EQ(zoneLog->Count("enter"), 1);

  ball->GetComponent<SphereCollider>()->SetEnabled(false);
  RunSteps(*probe, 3);
  // The pair is forgotten without an exit notice. The second enter further down shows that it
  // really was forgotten.
  EXPECT_EQ(zoneLog->Count("exit"), 0);
  EXPECT_EQ(world.touchingPairCount(), 0u);

  ball->GetComponent<SphereCollider>()->SetEnabled(true);
  RunSteps(*probe, 3);
  EXPECT_EQ(zoneLog->Count("enter"), 2);
}

// Destroys whatever enters it, in the middle of the notices.
struct Crusher : eng::Component {
  // Destroy takes effect at the end of the frame, so the ball still exists while the rest of this
  // step's notices go out.
  void OnTriggerEnter(eng::Collider& other) override { engine().Destroy(&other.gameObject()); }
};

TEST_F(FallingSphere, AnObjectDestroyedByAnEnterNoticeIsDroppedCleanly) {
  zone->AddComponent<Crusher>();
  eng::Ref<eng::GameObject> ref = ball->SelfRef();
  // The ball pointer must not be used once this loop ends. The reference turns false when the
  // object is gone, and the limit of 120 frames ends the loop if no enter ever comes.
  for (int i = 0; i < 120 && ref; ++i) engine.Step(kFrame);
  EXPECT_FALSE(ref) << "the ball was destroyed at the end of the frame of its enter";
  EXPECT_EQ(zoneLog->Count("enter"), 1);
  EXPECT_EQ(zoneLog->Count("exit"), 0);
  EXPECT_EQ(world.colliderCount(), 1u);
  EXPECT_EQ(world.touchingPairCount(), 0u);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);  // nothing is left pointing at it
}

// Bounding boxes are not shapes: a box turned 45° has a bounding box much
// larger than itself, and a ball in its corner does not touch it.
struct TurnedZoneCase {
  const char* what;
  glm::vec3 ball;
  bool touches;
};

void PrintTo(const TurnedZoneCase& c, std::ostream* os) { *os << c.what; }

class TurnedZone : public PhysicsScene, public ::testing::WithParamInterface<TurnedZoneCase> {};

TEST_P(TurnedZone, OnlyShapesThatReallyOverlapTouch) {
  // Turned by 45 degrees, the bar's bounding box reaches (2 + 0.1) * 0.707, about 1.48, along x
  // and y, so it holds the centre of the ball at (1.1, -1.1). That ball is 1.56 from the bar's
  // axis, far more than the 0.3 at which they would touch.
  eng::GameObject& zone = Box("zone", {0, 0, 0}, {4, 0.2f, 1}, true);
  zone.transform().SetEulerAngles({0, 0, 45});
  auto& log = zone.AddComponent<NoticeLog>();
  eng::GameObject& ball = Object("ball", GetParam().ball);
  ball.AddComponent<SphereCollider>(0.2f);
  Body(ball, 1.0f, false);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  EXPECT_EQ(log.Count("enter"), GetParam().touches ? 1 : 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnedZone,
                         ::testing::Values(TurnedZoneCase{"in the bounding box's corner", {1.1f, -1.1f, 0}, false},
                                           TurnedZoneCase{"on the bar", {1.0f, 1.0f, 0}, true},
                                           TurnedZoneCase{"at the centre", {0, 0, 0}, true},
                                           // Touching: 0.1 (half the bar) + 0.2 (radius) from the bar's axis.
                                           TurnedZoneCase{"2 mm clear of the bar", {-0.302f * 0.70710678f, 0.302f * 0.70710678f, 0}, false},
                                           TurnedZoneCase{"2 mm into the bar", {-0.298f * 0.70710678f, 0.298f * 0.70710678f, 0}, true}));

TEST_F(PhysicsScene, AHugeSlopingGroundTouchesOnlyWhatLiesOnIt) {
  // Its bounding box reaches 87 m up and down: it holds everything here.
  eng::GameObject& ground = Box("ground", {0, 0, 0}, {1000, 1, 1000}, true);
  ground.transform().SetEulerAngles({0, 0, 10});
  auto& log = ground.AddComponent<NoticeLog>();
  auto onGround = [&](const std::string& name, float x, float lift) {
    // The place is given in the ground's own frame, where 0.5 is the top face. The box is 0.2
    // thick, so its lower face sits at lift - 0.1: a lift of 0.3 leaves a gap of 0.2, and a lift
    // of 0.05 sinks it 0.05 into the ground.
    eng::GameObject& o = Box(name, ground.transform().TransformPoint({x, 0.5f + lift, 0}), {1, 0.2f, 1});
    // With the same turn as the ground the faces are parallel, so the gap is equal along the whole
    // box.
    o.transform().SetRotation(ground.transform().rotation());
    Body(o, 1.0f, false);
  };
  for (float x : {-3.0f, 0.0f, 3.0f}) onGround("floating", x, 0.3f);
  onGround("lying", 6.0f, 0.05f);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].otherName, "lying");
}

TEST_F(PhysicsScene, ABodysOwnTriggerIgnoresTheBodysOtherParts) {
  eng::GameObject& hand = Box("hand", {0, 0, 0}, {1, 1, 1});
  Body(hand, 1.0f, false);
  eng::GameObject& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
  zone.SetParent(&hand, true);
  auto& log = zone.AddComponent<NoticeLog>();
  // The visitor has no body and is a trigger itself, yet it reports because the zone now belongs
  // to the hand's body. The hand's own box overlaps the zone too, but must not add a second entry.
  eng::GameObject& visitor = Box("visitor", {0, 0.5f, 0}, {0.2f, 0.2f, 0.2f}, true);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].otherName, visitor.name());
}

TEST_F(PhysicsScene, TwoStaticShapesNeverReport) {
  auto& log = Box("zone", {0, 0, 0}, {2, 2, 2}, true).AddComponent<NoticeLog>();
  Box("wall", {0, 0, 0}, {1, 1, 1});
  // Both a solid shape and a trigger overlap the zone here; with no body on any of the three,
  // neither may be reported.
  Box("other zone", {0.5f, 0, 0}, {1, 1, 1}, true);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  EXPECT_TRUE(log.entries.empty());
}

// The pen-catch pen: a static pen collider under its anchor, then hung on the
// falling carrier's body, where it moves with the body and reports as itself.
TEST_F(PhysicsScene, AColliderHungUnderABodyMovesWithItAndReportsItsOwnObject) {
  eng::GameObject& zone = Box("catch zone", {0, 0, 0}, {1, 1, 1}, true);
  auto& zoneLog = zone.AddComponent<NoticeLog>();
  eng::GameObject& anchor = Object("anchor", {0, 0, 0});
  eng::GameObject& pen = Object("pen", {0, 0, 0}, &anchor);
  pen.SetTag("Respawn");
  pen.AddComponent<BoxCollider>(glm::vec3(0.1f, 0.6f, 0.1f));
  eng::GameObject& carrier = Object("carrier", {0, 3, 0});
  auto& carrierLog = carrier.AddComponent<NoticeLog>();
  Rigidbody& body = Body(carrier, 1.0f, false);
  body.SetIsKinematic(true);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  EXPECT_TRUE(zoneLog.entries.empty()) << "the pen lies in the zone, but neither moves with a body";

  // The pen keeps its local place, not its world one, so it leaves the zone at once. The next line
  // then puts it half a metre above the carrier, at 3.5.
  pen.SetParent(&carrier, false);
  pen.transform().SetLocalPosition({0, 0.5f, 0});
  body.SetIsKinematic(false);
  body.SetUseGravity(true);
  // Stops at the frame of the first notice, because the height checks below hold only close to
  // that moment.
  for (int i = 0; i < 120 && zoneLog.entries.empty(); ++i) engine.Step(kFrame);
  ASSERT_EQ(zoneLog.Count("enter"), 1);
  EXPECT_EQ(zoneLog.entries[0].otherName, "pen");
  EXPECT_EQ(zoneLog.entries[0].otherTag, "Respawn");
  ASSERT_EQ(carrierLog.Count("enter"), 1) << "the body's object hears about its parts";
  EXPECT_EQ(carrierLog.entries[0].otherName, "catch zone");
  // The pen entered from above, with its lower end first.
  EXPECT_GT(pen.transform().position().y, 0.5f);
  // Pen and zone first meet with the pen's centre at 0.8, the zone's top plus half the pen's
  // length; the last 0.2 is slack.
  EXPECT_LT(pen.transform().position().y, 0.5f + 0.3f + 0.2f);
  EXPECT_NEAR(pen.transform().position().y - carrier.transform().position().y, 0.5f, 1e-4f);
}

TEST_F(PhysicsScene, ABallLandsOnTheGroundWithOneCollisionEachSide) {
  eng::GameObject& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& groundLog = ground.AddComponent<NoticeLog>();
  eng::GameObject& ball = Object("ball", {0, 1, 0});
  ball.AddComponent<SphereCollider>(0.25f);
  Body(ball);
  auto& ballLog = ball.AddComponent<NoticeLog>();
  for (int i = 0; i < 180; ++i) engine.Step(kFrame);  // falls and rests for 2.5 s

  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.03f);
  // The ball goes on resting on the ground for many steps, but only the start of the contact
  // counts as a collision.
  ASSERT_EQ(ballLog.Count("collision"), 1);
  ASSERT_EQ(groundLog.Count("collision"), 1);
  const eng::Collision& hit = ballLog.entries[0].collision;
  EXPECT_EQ(hit.gameObject, &ground);
  EXPECT_EQ(hit.rigidbody, nullptr);
  // A fall of 0.75 m ends at about 3.8 m/s, so -3 leaves room for the error of stepping.
  EXPECT_LT(hit.relativeVelocity.y, -3.0f) << "it fell about 0.75 m";
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "the ground pushes the ball up";
  const eng::Collision& felt = groundLog.entries[0].collision;
  EXPECT_EQ(felt.gameObject, &ball);
  // The normal points towards the object that gets the notice, so the ground sees the opposite
  // sign from the ball, as it does for the relative velocity.
  EXPECT_NEAR(felt.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(felt.relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);
}

TEST_F(PhysicsScene, WithoutAPhysicsWorldBodiesWaitForOne) {
  eng::Engine bare(3);
  eng::GameObject& o = bare.CreateObject("lonely");
  o.AddComponent<SphereCollider>(1.0f);
  Rigidbody& b = o.AddComponent<Rigidbody>();
  b.AddForce({0, 100, 0});
  bare.Step(kFrame);
  // Adding a force with no world present is allowed, but it must not show up as speed.
  EXPECT_FALSE(b.IsInWorld());
  EXPECT_EQ(b.velocity(), glm::vec3(0.0f));

  // A world added later takes them in at its first frame.
  auto& late = bare.AddService<eng::PhysicsWorld>();
  bare.Step(kFrame);
  EXPECT_TRUE(b.IsInWorld());
  EXPECT_EQ(late.colliderCount(), 1u);
}

}  // namespace
}  // namespace physics_test
