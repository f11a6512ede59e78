/*
 * Checks axis-aligned boxes and rectangles with small hand-worked numbers. Boxes are built from
 * corners, grown by points and moved by a matrix; the rectangle test settles which edges count as
 * inside.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/geometry/Bounds.h"
#include "platform/geometry/Rect.h"

namespace {

using eng::Bounds;

TEST(BoundsTest, CentreAndExtentsGiveSizeCornersAndContainment) {
  const Bounds b = Bounds::FromMinMax({-1.0f, 0.0f, 2.0f}, {3.0f, 1.0f, 2.0f});
  // In x the centre is (-1 + 3) / 2 = 1 and the extent (3 - -1) / 2 = 2; extents are half sizes,
  // and the equal z values leave a zero one.
  EXPECT_EQ(b.center, glm::vec3(1.0f, 0.5f, 2.0f));
  EXPECT_EQ(b.extents, glm::vec3(2.0f, 0.5f, 0.0f));
  EXPECT_EQ(b.size(), glm::vec3(4.0f, 1.0f, 0.0f));
  EXPECT_EQ(Bounds::FromCenterAndSize(b.center, b.size()).min(), b.min());
  EXPECT_TRUE(b.Contains({3.0f, 1.0f, 2.0f}));  // the faces belong to the box
  EXPECT_TRUE(b.Contains({0.0f, 0.5f, 2.0f}));  // a flat box still holds its plane
  EXPECT_FALSE(b.Contains({0.0f, 0.5f, 2.001f}));
  EXPECT_FALSE(b.Contains({-1.01f, 0.5f, 2.0f}));
}

TEST(BoundsTest, EncapsulateGrowsOnlyAsFarAsThePoint) {
  Bounds b = Bounds::FromMinMax(glm::vec3(0.0f), glm::vec3(1.0f));
  b.Encapsulate({0.5f, 0.5f, 0.5f});
  EXPECT_EQ(b.min(), glm::vec3(0.0f));
  EXPECT_EQ(b.max(), glm::vec3(1.0f));
  b.Encapsulate({-2.0f, 3.0f, 0.5f});
  EXPECT_EQ(b.min(), glm::vec3(-2.0f, 0.0f, 0.0f));
  EXPECT_EQ(b.max(), glm::vec3(1.0f, 3.0f, 1.0f));
}

TEST(BoundsTest, TransformedBoxHoldsEveryMovedCorner) {
  const Bounds local = Bounds::FromMinMax({-1.0f, -0.5f, 0.0f}, {1.0f, 0.5f, 0.0f});
  glm::mat4 m = glm::translate(glm::mat4(1.0f), {10.0f, 0.0f, 0.0f});
  // The matrix applies its last factor first: the 2 by 1 box is stretched to 4 by 1, turned a
  // quarter to 1 by 4, then moved to x = 10.
  m = glm::rotate(m, glm::radians(90.0f), {0.0f, 0.0f, 1.0f});
  m = glm::scale(m, {2.0f, -1.0f, 1.0f});  // a mirror is still a box
  const Bounds world = local.Transformed(m);
  EXPECT_NEAR(world.center.x, 10.0f, 1e-5f);
  EXPECT_NEAR(world.size().x, 1.0f, 1e-5f);  // the half-height side now lies along x
  EXPECT_NEAR(world.size().y, 4.0f, 1e-5f);
  EXPECT_NEAR(world.size().z, 0.0f, 1e-5f);
}

TEST(RectTest, HoldsItsLowEdgesButNotItsHighOnes) {
  // Position and size, not two corners: x runs from 0.25 to 0.25 + 0.5 = 0.75.
  const eng::Rect r{0.25f, 0.0f, 0.5f, 1.0f};
  EXPECT_TRUE(r.Contains({0.25f, 0.0f}));
  EXPECT_TRUE(r.Contains({0.5f, 0.999f}));
  EXPECT_FALSE(r.Contains({0.75f, 0.5f}));  // so side-by-side viewports never share a pixel
  EXPECT_FALSE(r.Contains({0.5f, 1.0f}));
  EXPECT_FALSE(r.Contains({0.2f, 0.5f}));
}

}  // namespace
