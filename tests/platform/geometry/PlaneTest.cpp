/*
 * Checks how a plane is built from a normal and distance, a normal and point, or three points, and
 * how points are then measured against it. Signed distance is dot(normal, point) minus distance,
 * and Side turns it into 1, 0 or -1 using a tolerance. Both rest on a unit normal, so a zero
 * normal must be reported as invalid.
 */
#include <gtest/gtest.h>

#include "platform/geometry/Plane.h"

namespace {

using eng::Plane;

TEST(PlaneTest, NormalIsMadeUnitAndDistanceScalesWithIt) {
  const Plane p({0.0f, 2.0f, 0.0f}, 4.0f);  // y = 2
  EXPECT_EQ(p.normal, glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_FLOAT_EQ(p.distance, 2.0f);
  EXPECT_FLOAT_EQ(p.SignedDistance({5.0f, 3.5f, -1.0f}), 1.5f);
  EXPECT_FLOAT_EQ(p.SignedDistance({0.0f, 0.0f, 0.0f}), -2.0f);
}

TEST(PlaneTest, SideFollowsTheNormalWithATolerantMiddle) {
  // This is the plane x + y = 1, with normal and distance scaled by 1/sqrt(2).
  const Plane p = Plane::FromNormalAndPoint({1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
  struct Case {
    glm::vec3 point;
    float tolerance;
    int side;
  };
  // The tolerance is a true distance: (0.51, 0.5) lies 0.01/sqrt(2), about 0.007, away and counts
  // as on the plane, while (0.6, 0.5) lies about 0.07 away.
  const Case cases[] = {
      {{2.0f, 2.0f, 0.0f}, 0.0f, 1},     {{0.0f, 0.0f, 0.0f}, 0.0f, -1},   {{0.5f, 0.5f, 7.0f}, 0.0f, 0},
      {{0.51f, 0.5f, 0.0f}, 0.01f, 0},   {{0.6f, 0.5f, 0.0f}, 0.01f, 1},   {{0.4f, 0.5f, 0.0f}, 0.01f, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(p.Side(c.point, c.tolerance), c.side) << c.point.x << "," << c.point.y;
  const Plane back = p.Flipped();
  EXPECT_EQ(back.Side({2.0f, 2.0f, 0.0f}), -1);
  EXPECT_FLOAT_EQ(back.SignedDistance({2.0f, 2.0f, 0.0f}), -p.SignedDistance({2.0f, 2.0f, 0.0f}));
}

TEST(PlaneTest, ThreePointsFaceTheWayTheirWindingDoes) {
  // Counter-clockwise seen from +z: the normal points to +z.
  const Plane p = Plane::FromPoints({0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f});
  EXPECT_EQ(p.normal, glm::vec3(0.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(p.distance, 1.0f);
  EXPECT_EQ(p.Side({0.3f, 0.3f, 2.0f}), 1);
}

TEST(PlaneTest, AZeroNormalIsReportedInvalid) {
  EXPECT_TRUE(Plane().IsValid());
  const Plane none({0.0f, 0.0f, 0.0f}, 3.0f);
  EXPECT_FALSE(none.IsValid());
  EXPECT_EQ(none.SignedDistance({1.0f, 2.0f, 3.0f}), 0.0f);
  // Collinear points give no plane either.
  EXPECT_FALSE(Plane::FromPoints({0, 0, 0}, {1, 1, 1}, {2, 2, 2}).IsValid());
}

}  // namespace
