/*
 * Casts rays into small scenes and checks what they meet, how far away and with which normal. The
 * fixtures build on PhysicsScene: objects are placed through its helpers, then the static Physics
 * calls are made against its world, often without a step in between. The tests go from triggers,
 * layers and length limits to single shapes, then to moved, destroyed and badly formed colliders.
 * The last ones send rays through a camera and check its conversions between screen and world.
 * Expected distances follow from the sizes and places given in each scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

namespace physics_test {
namespace {

using eng::Physics;
using eng::QueryTriggerInteraction;
using eng::Ray;
using eng::RaycastHit;

// Starts at the origin with unit length along z, so the distance of a hit equals the z of the
// point met.
const Ray kForward{{0, 0, 0}, {0, 0, 1}};

// A unit cube as a closed mesh, faces outwards.
void CubeMesh(eng::MeshCollider& mesh) {
  std::vector<glm::vec3> v;
  // The bits of i choose the signs of x, y and z in that order: corner 5, binary 101, is (0.5,
  // -0.5, 0.5).
  for (int i = 0; i < 8; ++i) v.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
  // Twelve triangles, two to a face. The corner order sets which way a face looks: 0, 2, 1 gives a
  // normal along -z, out of the cube.
  mesh.SetMesh(v, {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                   2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
}

// A trigger zone at z = 5 in front of a solid body at z = 10.
class ZoneBeforeBody : public PhysicsScene {
 protected:
  // Both boxes are 2 deep, so their near faces lie at z = 4 and z = 9. These are the distances the
  // tests expect.
  void SetUp() override {
    zone = &Box("zone", {0, 0, 5}, {2, 2, 2}, true);
    target = &Box("target", {0, 0, 10}, {2, 2, 2});
    // Without gravity the body stays at its place when a test steps the engine.
    Body(*target, 1.0f, false);
  }
  // Set anew for each test by SetUp. After engine.Destroy(zone) and a step the pointer must not be
  // used.
  eng::GameObject* zone = nullptr;
  eng::GameObject* target = nullptr;
};

struct TriggerQueryCase {
  QueryTriggerInteraction query;
  // The world's own setting, which decides only when the query is UseGlobal.
  bool worldHitsTriggers;
  const char* expected;
  float distance;
};

// ZoneBeforeBody already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class TriggerQuery : public ZoneBeforeBody, public ::testing::WithParamInterface<TriggerQueryCase> {};

TEST_P(TriggerQuery, ACastThatSkipsTriggersHitsTheBodyBehindOne) {
  world.SetQueriesHitTriggers(GetParam().worldHitsTriggers);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, hit, Physics::kInfinity, Physics::kDefaultRaycastLayers, GetParam().query));
  EXPECT_EQ(hit.gameObject()->name(), GetParam().expected);
  EXPECT_NEAR(hit.distance, GetParam().distance, 1e-3f);
  EXPECT_NEAR(hit.point.z, GetParam().distance, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
}

// Ignore and Collide are each paired with the opposite world setting, which shows that the choice
// made in the call wins. UseGlobal is run with both settings and follows them.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerQuery,
    ::testing::Values(TriggerQueryCase{QueryTriggerInteraction::Ignore, true, "target", 9},
                      TriggerQueryCase{QueryTriggerInteraction::Collide, false, "zone", 4},
                      TriggerQueryCase{QueryTriggerInteraction::UseGlobal, true, "zone", 4},
                      TriggerQueryCase{QueryTriggerInteraction::UseGlobal, false, "target", 9}));

TEST_F(ZoneBeforeBody, AllHitsComeNearestFirstAndTheLimitCutsThemOff) {
  const auto all = Physics::RaycastAll(kForward);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject(), zone);
  EXPECT_EQ(all[1].gameObject(), target);
  EXPECT_EQ(all[1].rigidbody(), target->GetComponent<eng::Rigidbody>());

  // The limits lie just short of the faces at 9 and 4: 8.9 still reaches the zone, 3.9 reaches
  // nothing.
  EXPECT_EQ(Physics::RaycastAll(kForward, 8.9f).size(), 1u);
  EXPECT_EQ(Physics::RaycastAll(kForward, 3.9f).size(), 0u);
  // With the zone ignored only the body is left, so the answer turns from miss to hit between 8.9
  // and 9.1.
  EXPECT_FALSE(Physics::Raycast(kForward, 8.9f, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_TRUE(Physics::Raycast(kForward, 9.1f, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(ZoneBeforeBody, LayerMasksLeaveLayersOut) {
  zone->SetLayer(2);  // "Ignore Raycast"
  RaycastHit hit;
  // No mask is given, so the default one applies. It leaves out layer 2, and the ray passes the
  // zone.
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_EQ(hit.gameObject(), target);
  target->SetLayer(5);
  // Taking layer 5 out of the default mask leaves out both objects. With all layers, below, the
  // zone is met again because it is nearer.
  EXPECT_FALSE(Physics::Raycast(kForward, hit, Physics::kInfinity, ~eng::Layers::Mask(5) & Physics::kDefaultRaycastLayers));
  EXPECT_TRUE(Physics::Raycast(kForward, hit, Physics::kInfinity, Physics::kAllLayers));
  EXPECT_EQ(hit.gameObject(), zone);
}

TEST_F(ZoneBeforeBody, AStoredHitEmptiesWhenItsColliderIsDestroyed) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  engine.Destroy(zone);
  // The stored hit is looked at only after a whole step, so this does not settle whether it
  // empties at the moment of Destroy.
  engine.Step(kFrame);
  EXPECT_FALSE(hit.IsHit());
  EXPECT_EQ(hit.gameObject(), nullptr);
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_EQ(hit.gameObject(), target);
}

// Every kind of shape, 10 m ahead, met where its near face is.
struct ShapeCase {
  const char* what;
  // A plain function pointer: the lambdas in the table convert to it only as long as they capture
  // nothing.
  void (*add)(eng::GameObject&);
  float distance;
  // In metres. The hull cases widen it to 6 mm.
  float tolerance = 2e-3f;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }

class Shapes : public PhysicsScene, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, ARayMeetsTheNearFace) {
  // The object stands at z = 10, so each expected distance is 10 less the shape's reach towards
  // the ray.
  eng::GameObject& o = Object("shape", {0, 0, 10});
  GetParam().add(o);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_EQ(hit.transform(), &o.transform()) << "the object, or the body the collider belongs to";
  EXPECT_NEAR(hit.distance, GetParam().distance, GetParam().tolerance);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Shapes,
    ::testing::Values(
        ShapeCase{"box", [](eng::GameObject& o) { o.AddComponent<eng::BoxCollider>(glm::vec3(2, 2, 2)); }, 9},
        ShapeCase{"box off centre",
                  [](eng::GameObject& o) { o.AddComponent<eng::BoxCollider>(glm::vec3(2, 2, 2), glm::vec3(0, 0, 1)); }, 10},
        ShapeCase{"sphere", [](eng::GameObject& o) { o.AddComponent<eng::SphereCollider>(1.5f); }, 8.5f},
        ShapeCase{"capsule along z",
                  [](eng::GameObject& o) {
                    // The length of 3 includes the round ends: half of it lies before the centre,
                    // 10 - 1.5 = 8.5.
                    o.AddComponent<eng::CapsuleCollider>(0.5f, 3.0f, eng::CapsuleCollider::Axis::Z);
                  },
                  8.5f},
        ShapeCase{"capsule along x",
                  [](eng::GameObject& o) {
                    // Lying across the ray, the capsule shows only its radius, 10 - 0.5 = 9.5.
                    o.AddComponent<eng::CapsuleCollider>(0.5f, 3.0f, eng::CapsuleCollider::Axis::X);
                  },
                  9.5f},
        ShapeCase{"concave mesh", [](eng::GameObject& o) { CubeMesh(o.AddComponent<eng::MeshCollider>()); }, 9.5f},
        ShapeCase{"convex mesh on a body",
                  [](eng::GameObject& o) {
                    auto& m = o.AddComponent<eng::MeshCollider>();
                    m.SetConvex(true);
                    CubeMesh(m);
                    o.AddComponent<eng::Rigidbody>().SetUseGravity(false);
                  },
                  9.5f, 6e-3f},  // a hull's thin margin lies outside it
        ShapeCase{"convex hull of points alone",
                  [](eng::GameObject& o) {
                    std::vector<glm::vec3> v;
                    for (int i = 0; i < 8; ++i)
                      v.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
                    auto& m = o.AddComponent<eng::MeshCollider>();
                    m.SetConvex(true);
                    // No triangles are given; a convex collider is built from the points alone.
                    m.SetMesh(v, {});
                    o.AddComponent<eng::Rigidbody>().SetUseGravity(false);
                  },
                  9.5f, 6e-3f},
        ShapeCase{"scaled box",
                  [](eng::GameObject& o) {
                    // The scale stretches the half depth of 1 to 3, which puts the near face at 7.
                    o.transform().SetLocalScale({1, 1, 3});
                    o.AddComponent<eng::BoxCollider>(glm::vec3(2, 2, 2));
                  },
                  7},
        ShapeCase{"box on a child of a body",
                  [](eng::GameObject& o) {
                    // The child's box reaches from z = 7.5 to 8.5 and is met before the sphere on
                    // the body itself, whose near side is at 9.5. The hit must still report the
                    // body's transform, not that of the part.
                    o.AddComponent<eng::Rigidbody>().SetUseGravity(false);
                    eng::GameObject& part = o.engine().CreateObject("part", &o);
                    part.transform().SetLocalPosition({0, 0, -2});
                    part.AddComponent<eng::BoxCollider>(glm::vec3(1, 1, 1));
                    o.AddComponent<eng::SphereCollider>(0.5f);
                  },
                  7.5f}));

// A convex mesh on a body (a cut piece) meets rays where its faces are, as
// exactly as a box of the same size: rays from all round, aimed at the middle
// and past it, some of them beside it or starting inside it.
TEST_F(PhysicsScene, ARayMeetsAHullOnABodyWhereABoxOfItsShapeIsMet) {
  // Hull and box share this turn about a slanted axis, so the rays meet faces that do not line up
  // with the world axes.
  const glm::quat turn = glm::angleAxis(0.5f, glm::normalize(glm::vec3(0.3f, 1.0f, 0.2f)));
  eng::GameObject& hull = Object("hull", {0, 0, 0});
  hull.transform().SetRotation(turn);
  std::vector<glm::vec3> corners;
  // Half sizes of 0.6, 0.3 and 0.4, matching the full sizes of 1.2, 0.6 and 0.8 given to the box
  // below.
  for (int i = 0; i < 8; ++i) corners.push_back({(i & 1) ? 0.6f : -0.6f, (i & 2) ? 0.3f : -0.3f, (i & 4) ? 0.4f : -0.4f});
  auto& mesh = hull.AddComponent<eng::MeshCollider>();
  mesh.SetConvex(true);
  mesh.SetMesh(corners, {});
  hull.AddComponent<eng::Rigidbody>().SetUseGravity(false);
  eng::GameObject& box = Object("box", {0, 0, 0});
  box.transform().SetRotation(turn);
  box.AddComponent<eng::BoxCollider>(glm::vec3(1.2f, 0.6f, 0.8f));
  std::vector<Ray> rays;
  for (int i = 0; i < 24; ++i) {
    // 0.2618 radians is 15 degrees, so 24 origins make one full circle. The sine moves them up and
    // down by at most 1.2 m.
    const float a = 0.2618f * static_cast<float>(i), up = 0.4f * std::sin(1.7f * static_cast<float>(i));
    const glm::vec3 origin = 3.0f * glm::vec3(std::cos(a), up, std::sin(a));
    // The aim is shifted by this much upwards or downwards, in turn from one origin to the next,
    // and by as much sideways. The cross product has length 3, the radius of the circle, hence the
    // division.
    for (const float aside : {0.0f, 0.25f, 0.5f, 0.9f})  // the last always beside it
      rays.push_back({origin, glm::normalize(-origin + glm::vec3(0, aside, 0) * (i % 2 ? 1.0f : -1.0f) +
                                             glm::cross(glm::vec3(0, 1, 0), origin) * aside / 3.0f)});
  }
  rays.push_back({{0.1f, 0, 0}, {1, 0, 0}});  // from inside
  // Both shapes fill the same space, so only one may be active at a time, or a ray could report
  // the other.
  box.SetActive(false);
  std::vector<RaycastHit> hullHits(rays.size());
  std::vector<bool> hullMet(rays.size());
  for (std::size_t i = 0; i < rays.size(); ++i) hullMet[i] = Physics::Raycast(rays[i], hullHits[i]);
  // The hull's results are stored by now; only their distances and normals are compared below.
  hull.SetActive(false);
  box.SetActive(true);
  int met = 0;
  for (std::size_t i = 0; i < rays.size(); ++i) {
    RaycastHit boxHit;
    const bool boxMet = Physics::Raycast(rays[i], boxHit);
    // Misses must agree too. A ray that meets one shape and not the other ends the test.
    ASSERT_EQ(hullMet[i], boxMet) << "ray " << i;
    if (!boxMet) continue;
    ++met;
    EXPECT_NEAR(hullHits[i].distance, boxHit.distance, 2e-3f) << "ray " << i;
    // A dot product of 0.999 allows the normals to differ by about 2.5 degrees.
    EXPECT_GT(glm::dot(hullHits[i].normal, boxHit.normal), 0.999f) << "ray " << i;
  }
  // Of 97 rays more than 40 must hit, or the comparison could pass on misses alone.
  EXPECT_GT(met, 40);
  EXPECT_FALSE(hullMet.back()) << "a ray from inside meets nothing";
}

TEST_F(PhysicsScene, ACastSeesWhatMovedSinceTheLastStep) {
  eng::GameObject& o = Box("box", {0, 0, 10}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  engine.Step(kFrame);
  o.transform().SetPosition({0, 0, 20});
  o.transform().SetLocalScale({1, 1, 4});
  // No step comes between the change and the cast, so the world is told to take in the new place
  // and scale. The box is now 4 deep around z = 20, with its near face at 18.
  world.SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_NEAR(hit.distance, 18.0f, 1e-3f);
  // Moved between frames: the next frame's first cast takes it in by itself.
  o.transform().SetPosition({0, 0, 30});
  engine.Step(kFrame);
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  // The scale is kept from before: 30 - 2 = 28.
  EXPECT_NEAR(hit.distance, 28.0f, 1e-3f);
}

// A mesh collider takes the same MeshData the renderer draws; a triangle
// with a corner past the end is left out and the rest still collides.
TEST_F(PhysicsScene, AMeshColliderTakesMeshDataAndDropsBadTriangles) {
  eng::GameObject& o = Object("cube", {0, 0, 10});
  auto& collider = o.AddComponent<eng::MeshCollider>();
  CubeMesh(collider);
  eng::MeshData data;
  data.positions = collider.vertices();
  data.indices = collider.triangles();
  // The cube has corners 0 to 7, so 8 is the first index past the end.
  data.indices.insert(data.indices.end(), {0, 1, 8});
  // Empties the log so that the warning found below can only come from this SetMesh. The second
  // Clear keeps the expected warning out of later looks at the log.
  eng::Log::Clear();
  collider.SetMesh(data);
  // The twelve good triangles, three indices each.
  EXPECT_EQ(collider.triangles().size(), 36u);
  EXPECT_TRUE(eng::Log::Contains("triangles with bad corner indices were left out", eng::LogLevel::Warning));
  eng::Log::Clear();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsScene, RaysMissWhenThereIsNothingOrNoDirection) {
  // Cast before the box exists, so that the world is empty.
  EXPECT_FALSE(Physics::Raycast(kForward));
  Box("box", {0, 0, 10}, {1, 1, 1});
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 0}}));
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, -1}}));
  // A limit of zero reaches nothing, though the box lies straight ahead.
  EXPECT_FALSE(Physics::Raycast(kForward, 0.0f));
  EXPECT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 7}})) << "a direction need not be unit length";
}

// The camera's ray through the screen point where it draws an object meets
// that object, whatever the camera's kind and pose.
struct CameraCase {
  const char* what;
  bool orthographic;
  glm::vec3 position;
  // Angles in degrees about x, y and z.
  glm::vec3 euler;
};

void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.what; }

class CameraRay : public PhysicsScene, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraRay, TheRayThroughAnObjectsScreenPointHitsIt) {
  eng::GameObject& cam = Object("camera", GetParam().position);
  cam.transform().SetEulerAngles(GetParam().euler);
  auto& camera = cam.AddComponent<eng::Camera>();
  camera.orthographic = GetParam().orthographic;
  // One target at the origin and two off to the sides at other depths, so that more than the
  // middle of the screen is tried.
  const glm::vec3 targets[] = {{0, 0, 0}, {1.5f, 2.0f, -1.0f}, {-2.0f, -1.0f, 1.0f}};
  for (const glm::vec3& at : targets) Box("target", at, {0.2f, 0.2f, 0.2f});
  for (const glm::vec3& at : targets) {
    // The z of a screen point is its depth in front of the camera. ScreenToWorldPoint needs it to
    // find the way back.
    const glm::vec3 screen = camera.WorldToScreenPoint(at);
    ASSERT_GT(screen.z, 0.0f) << "in front of the camera";
    const glm::vec3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::length(back - at), 0.0f, 1e-3f) << "screen and world points convert both ways";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera.ScreenPointToRay({screen.x, screen.y}), hit));
    // The targets share one name, so the place of the hit tells them apart. The surface of a 0.2
    // cube lies between 0.1 and about 0.173 from its centre, and the check accepts 0.02 to 0.18.
    EXPECT_NEAR(glm::length(hit.point - at), 0.1f, 0.08f) << "met on the target's surface";
  }
}

// Each pose looks roughly at the origin, where the targets are: turned 90 degrees about y, the
// camera at x = -8 looks along +x.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CameraRay,
    ::testing::Values(CameraCase{"perspective, straight", false, {0, 0, -10}, {0, 0, 0}},
                      CameraCase{"perspective, from above and aside", false, {6, 8, -6}, {40, -45, 10}},
                      CameraCase{"orthographic", true, {0, 0, -10}, {0, 0, 0}},
                      CameraCase{"orthographic, turned", true, {-8, 0, 0}, {0, 90, 0}}));

TEST_F(PhysicsScene, TheScreenCentreAndCornersMapWhereTheCameraLooks) {
  engine.screen() = {750, 1334, 160.0f};
  eng::GameObject& cam = Object("camera", {0, 0, -10});
  auto& camera = cam.AddComponent<eng::Camera>();
  camera.orthographic = true;
  // Half the height of the view: 13.34 units over 1334 pixels, or 100 pixels to a unit.
  camera.orthographicSize = 6.67f;
  // The middle pixel at depth 10, which from a camera at z = -10 is the world origin.
  const glm::vec3 centre = camera.ScreenToWorldPoint({375, 667, 10});
  EXPECT_NEAR(glm::length(centre - glm::vec3(0, 0, 0)), 0.0f, 1e-4f);
  // Screen pixels start at the bottom left, y up.
  const glm::vec3 corner = camera.ScreenToWorldPoint({750, 1334, 10});
  // Half the width follows from the screen's shape: 6.67 * 750 / 1334 = 3.75.
  EXPECT_NEAR(corner.x, 6.67f * 750.0f / 1334.0f, 1e-3f);
  EXPECT_NEAR(corner.y, 6.67f, 1e-3f);
  // The lower edge of the view is pixel row 0. The tolerance here is in pixels, not world units.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, -6.67f, 0}).y, 0.0f, 1e-2f);
}

}  // namespace
}  // namespace physics_test
