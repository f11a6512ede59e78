/*
 * Checks mesh geometry against volumes that can be worked out by hand, and checks how renderers
 * share a material. The primitives are proved closed and facing outwards first. The later cases
 * then use the unit box, whose volume is 1, as a known input for appending and for building from
 * plain mesh data. The material case is the one that needs an engine, because its renderers are
 * components of objects.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"

namespace {

namespace prim = eng::render::primitives;

// Closed and facing outwards: the enclosed volume is positive and right, and
// every face's normal points away from the middle.
TEST(MeshTest, PrimitivesAreClosedFacingOutwardsWithTheirVolume) {
  struct Case {
    const char* name;
    std::shared_ptr<eng::render::Mesh> mesh;
    float volume;
    float tolerance;
  };
  const float pi = glm::pi<float>();
  const Case cases[] = {
      {"box", prim::Box({2, 3, 4}), 24.0f, 1e-4f},
      {"sphere", prim::Sphere(1.0f, 64, 48), 4.0f / 3.0f * pi, 0.01f},
      {"cylinder", prim::Cylinder(0.5f, 2.0f, 64), pi * 0.25f * 2.0f, 0.01f},
      {"cone", prim::Cone(1.0f, 3.0f, 64), pi * 1.0f * 3.0f / 3.0f, 0.01f},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.mesh->IsValid()) << c.name;
    // The tolerance is a share of the volume: the box may be off by 24 * 1e-4 = 0.0024. The round
    // shapes get one percent because their flat facets enclose slightly less than the true curve.
    EXPECT_NEAR(c.mesh->Volume(), c.volume, c.volume * c.tolerance) << c.name;
    const glm::vec3 middle = c.mesh->GetBounds().center;
    const auto& v = c.mesh->positions;
    const auto& t = c.mesh->indices;
    for (std::size_t i = 0; i < t.size(); i += 3) {
      const glm::vec3 n = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      const glm::vec3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
      // This holds because the shapes are convex, so their middle lies behind every face. A
      // triangle without area has a zero normal and passes.
      EXPECT_GE(glm::dot(n, centre - middle), 0.0f) << c.name << " triangle " << i / 3;
    }
  }
}

TEST(MeshTest, AppendingAMirroredCopyKeepsItFacingOutwards) {
  eng::render::Mesh m;
  m.Append(*prim::Box(glm::vec3(1.0f)), glm::translate(glm::mat4(1.0f), {2, 0, 0}));
  // Mirroring reverses the winding. If Append kept the index order, this box would count as -1 and
  // the sum would be 0 instead of 2.
  m.Append(*prim::Box(glm::vec3(1.0f)), glm::scale(glm::mat4(1.0f), {-1, 1, 1}));
  EXPECT_TRUE(m.IsValid());
  EXPECT_NEAR(m.Volume(), 2.0f, 1e-4f);
  EXPECT_EQ(m.normals.size(), m.positions.size());
  // One extra index breaks two rules at once: it points past the last vertex, and the count is no
  // longer a multiple of three.
  m.indices.push_back(999);
  EXPECT_FALSE(m.IsValid());
}

// A shape built by the geometry library becomes a drawable mesh as it is.
TEST(MeshTest, AMeshMadeFromMeshDataKeepsItsArraysAndTakesAName) {
  eng::MeshData data = *prim::Box(glm::vec3(1.0f));
  data.colors.assign(data.positions.size(), glm::vec4(0.5f));
  const eng::render::Mesh m(data, "plate");
  EXPECT_EQ(m.name, "plate");
  EXPECT_EQ(m.positions, data.positions);
  EXPECT_EQ(m.indices, data.indices);
  EXPECT_EQ(m.colors, data.colors);
  EXPECT_NEAR(m.Volume(), 1.0f, 1e-5f);
  EXPECT_EQ(m.GetBounds().size(), glm::vec3(1.0f));
}

TEST(MeshTest, RecalculatedNormalsPointOutwards) {
  auto sphere = prim::Sphere(2.0f, 16, 12);
  sphere->normals.clear();
  sphere->RecalculateNormals();
  // The sphere is centred on the origin, so a vertex's position is also its outward direction. A
  // normal left at zero would fail too.
  for (std::uint32_t i : sphere->indices) EXPECT_GT(glm::dot(sphere->normals[i], sphere->positions[i]), 0.0f);
}

TEST(MeshTest, AnObjectsOwnMaterialLeavesTheSharedOneAlone) {
  eng::Engine engine;
  auto shared = std::make_shared<eng::render::Material>("pen");
  shared->SetFloat("_Fade", 0.0f);
  auto& a = engine.CreateObject("a").AddComponent<eng::render::MeshRenderer>();
  auto& b = engine.CreateObject("b").AddComponent<eng::render::MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  // The change must land in a copy that belongs to this renderer, or b and the shared material
  // would fade as well.
  a.material()->SetFloat("_Fade", 0.7f);
  a.SetColor({1, 0, 0, 1});
  EXPECT_FLOAT_EQ(a.material()->GetFloat("_Fade"), 0.7f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Fade"), 0.0f);
  EXPECT_EQ(b.GetColor(), glm::vec4(1.0f));
  EXPECT_EQ(a.GetColor(), glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(shared->GetFloat("_Missing", 3.0f), 3.0f);
}

}  // namespace
