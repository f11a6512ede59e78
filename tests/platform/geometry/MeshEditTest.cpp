/*
 * Checks joining meshes under a transform and recomputing normals, using rounded boxes whose
 * volume and bounds are easily worked out.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "MeshChecks.h"
#include "platform/geometry/MeshEdit.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/RoundedBox.h"

namespace {

using eng::MeshData;

TEST(MeshEditTest, AppendedCopiesMovedOrMirroredStillFaceOutwards) {
  const MeshData box = eng::RoundedBox(glm::vec3(1.0f), 1e-4f, 1);
  MeshData m;
  eng::AppendMesh(m, box, glm::translate(glm::mat4(1.0f), {3.0f, 0.0f, 0.0f}));
  // Mirroring reverses the winding, so without a correction this shell would have negative volume.
  // Its 1 by 2 by 1 size plus the unit box gives the 3.0 below.
  eng::AppendMesh(m, box, glm::scale(glm::mat4(1.0f), {-1.0f, 2.0f, 1.0f}));  // mirrored and stretched
  EXPECT_EQ(eng::shape_checks::ShapeProblems(m), "");
  EXPECT_NEAR(eng::MeshVolume(m), 3.0, 1e-3);
  const eng::Bounds b = eng::MeshBounds(m);
  EXPECT_NEAR(b.min().x, -0.5f, 1e-5f);
  EXPECT_NEAR(b.max().x, 3.5f, 1e-5f);
  EXPECT_NEAR(b.size().y, 2.0f, 1e-5f);
}

TEST(MeshEditTest, PerVertexArraysSurviveOnlyWhenBothSidesHaveThem) {
  MeshData a = eng::RoundedBox(glm::vec3(1.0f), 0.1f, 2);
  eng::RecalculateNormals(a);
  a.colors.assign(a.positions.size(), glm::vec4(1.0f));
  MeshData withAll = a;
  eng::AppendMesh(withAll, a);
  EXPECT_TRUE(withAll.IsValid());
  EXPECT_EQ(withAll.normals.size(), 2 * a.positions.size());
  EXPECT_EQ(withAll.colors.size(), 2 * a.positions.size());
  MeshData mixed = a;
  // An array filled for half the vertices would no longer match the positions, so the joined mesh
  // drops it.
  eng::AppendMesh(mixed, eng::RoundedBox(glm::vec3(1.0f), 0.1f, 2));  // no normals, no colours
  EXPECT_TRUE(mixed.IsValid());
  EXPECT_TRUE(mixed.normals.empty());
  EXPECT_TRUE(mixed.colors.empty());
}

TEST(MeshEditTest, RecalculatedNormalsAreUnitAndPointAwayFromTheMiddle) {
  MeshData m = eng::RoundedBox({2.0f, 1.0f, 1.0f}, 0.2f, 3);
  // Appending an empty mesh must leave the box centred on the origin, since the loop below takes a
  // vertex's position as its outward direction.
  eng::AppendMesh(m, MeshData{}, glm::translate(glm::mat4(1.0f), {5.0f, 5.0f, 5.0f}));  // nothing to add
  eng::RecalculateNormals(m);
  ASSERT_EQ(m.normals.size(), m.positions.size());
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-5f);
    EXPECT_GT(glm::dot(m.normals[i], m.positions[i]), 0.0f);
  }
}

}  // namespace
