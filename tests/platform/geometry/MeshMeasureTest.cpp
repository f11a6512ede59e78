#include <gtest/gtest.h>

#include <algorithm>

#include "platform/geometry/MeshMeasure.h"

namespace {

// A unit cube with its lower corner at `at`, eight shared corners and faces
// wound outwards (or all inwards when `insideOut`).
eng::MeshData UnitCube(const glm::vec3& at, bool insideOut = false) {
  eng::MeshData m;
  for (int i = 0; i < 8; ++i) m.positions.push_back(at + glm::vec3(i & 1 ? 1.0f : 0.0f, i & 2 ? 1.0f : 0.0f, i & 4 ? 1.0f : 0.0f));
  // Each face as a quad a b c d, counter-clockwise seen from outside.
  const std::uint32_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& q : quads) m.indices.insert(m.indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  if (insideOut)
    for (std::size_t t = 0; t < m.indices.size(); t += 3) std::swap(m.indices[t + 1], m.indices[t + 2]);
  return m;
}

TEST(MeshMeasureTest, UnitCubeHoldsOneWhereverItSits) {
  for (const glm::vec3 at : {glm::vec3(0.0f), glm::vec3(-0.5f), glm::vec3(1000.0f, -250.0f, 3.0f)}) {
    const eng::MeshData cube = UnitCube(at);
    ASSERT_TRUE(cube.IsValid());
    EXPECT_NEAR(eng::MeshVolume(cube), 1.0, 1e-9) << at.x;
    EXPECT_NEAR(eng::MeshArea(cube), 6.0, 1e-9) << at.x;
  }
}

TEST(MeshMeasureTest, InsideOutCubeHoldsMinusOneAndTheSameArea) {
  const eng::MeshData cube = UnitCube({2.0f, 3.0f, 4.0f}, true);
  EXPECT_NEAR(eng::MeshVolume(cube), -1.0, 1e-9);
  EXPECT_NEAR(eng::MeshArea(cube), 6.0, 1e-9);
}

TEST(MeshMeasureTest, EmptyAndOutOfRangeTrianglesCountForNothing) {
  EXPECT_EQ(eng::MeshVolume(eng::MeshData{}), 0.0);
  EXPECT_EQ(eng::MeshArea(eng::MeshData{}), 0.0);
  eng::MeshData cube = UnitCube(glm::vec3(0.0f));
  cube.indices.insert(cube.indices.end(), {0, 1, 99});
  EXPECT_FALSE(cube.IsValid());
  EXPECT_NEAR(eng::MeshVolume(cube), 1.0, 1e-9);
  EXPECT_NEAR(eng::MeshArea(cube), 6.0, 1e-9);
}

}  // namespace
