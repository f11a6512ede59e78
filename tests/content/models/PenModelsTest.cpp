// The 30 pens: each a set of closed, outward parts of the right size,
// centred on its middle, all different, and the same every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "MeshChecks.h"
#include "content/models/PenMeshes.h"
#include "platform/engine/Log.h"

namespace {

using namespace content::models;
using eng::shape_checks::ShapeProblems;

// Needs at least one part: the union starts from the front part's own box, so no default box at
// the origin can slip into it.
eng::Bounds BoundsOf(const ColoredParts& parts) {
  eng::Bounds b = parts.front().mesh->GetBounds();
  for (const ColoredPart& p : parts) {
    b.Encapsulate(p.mesh->GetBounds().min());
    b.Encapsulate(p.mesh->GetBounds().max());
  }
  return b;
}

// What tells two pens apart at a glance: their parts, colours and bulk.
std::string Signature(const ColoredParts& parts) {
  // Parts are written in build order, colours to two decimals and volume to four, so smaller
  // differences don't set two pens apart; alpha is left out.
  std::string s;
  for (const ColoredPart& p : parts)
    s += fmt::format("{}:{:.2f},{:.2f},{:.2f}:{:.4f};", p.mesh->name, p.color.r, p.color.g, p.color.b, p.mesh->Volume());
  return s;
}

class EveryPen : public ::testing::TestWithParam<int> {};

TEST_P(EveryPen, IsClosedOutwardAndPenSized) {
  const int kind = GetParam();
  const PenLook look(kind);
  const ColoredParts parts = BuildPenMesh(kind);
  // Stops here on an empty pen, because BoundsOf below reads the front part.
  ASSERT_FALSE(parts.empty());
  std::set<std::string> names;
  for (const ColoredPart& p : parts) {
    SCOPED_TRACE(p.mesh->name);
    EXPECT_TRUE(names.insert(p.mesh->name).second) << "one part per name";
    EXPECT_EQ(ShapeProblems(*p.mesh), "");
    ASSERT_EQ(p.mesh->normals.size(), p.mesh->positions.size());
    for (const glm::vec3& n : p.mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
    EXPECT_EQ(p.color.a, 1.0f);
  }
  const eng::Bounds b = BoundsOf(parts);
  // The y extent is held twice: to the length this kind's look gives, and to a range of 1.4 to 1.9
  // shared by all kinds.
  EXPECT_NEAR(b.size().y, look.length, 0.005f);
  EXPECT_GE(b.size().y, 1.4f);
  EXPECT_LE(b.size().y, 1.9f);
  const float thickness = std::max(b.size().x, b.size().z);
  EXPECT_GE(thickness, 0.08f);
  EXPECT_LE(thickness, 0.25f);
  // Centred on its middle, its axis the y axis.
  EXPECT_NEAR(b.center.y, 0.0f, 1e-4f);
  EXPECT_TRUE(b.Contains({0.0f, 0.0f, 0.0f}));
  // Across the axis the box may sit up to 0.03 off, far looser than along y, which leaves room for
  // a part on one side.
  EXPECT_LT(std::abs(b.center.x), 0.03f);
  EXPECT_LT(std::abs(b.center.z), 0.03f);
}

TEST_P(EveryPen, IsBuiltTheSameEveryTime) {
  // Compared exactly, without tolerance: the two builds must give the same floats in the same
  // order.
  const ColoredParts a = BuildPenMesh(GetParam()), b = BuildPenMesh(GetParam());
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].mesh->positions, b[i].mesh->positions);
    EXPECT_EQ(a[i].mesh->indices, b[i].mesh->indices);
    EXPECT_EQ(a[i].color, b[i].color);
  }
}

// Range leaves out its end, so the kinds run from 0 to kPenKindCount - 1.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryPen, ::testing::Range(0, kPenKindCount));

TEST(PenModelsTest, ThirtyDistinctLooks) {
  std::set<std::string> names, signatures;
  std::set<std::tuple<int, float, float, float, float, float, float>> colourings;
  std::set<int> families;
  for (int kind = 0; kind < kPenKindCount; ++kind) {
    const PenLook look(kind);
    EXPECT_TRUE(names.insert(look.name).second) << look.name;
    // A clash needs all seven values equal, so a different family or one different body channel is
    // enough to pass.
    EXPECT_TRUE(colourings
                    .insert({static_cast<int>(look.family), look.body.r, look.body.g, look.body.b, look.cap.r,
                             look.cap.g, look.tip.b})
                    .second)
        << look.name << " looks like another pen of its family";
    EXPECT_TRUE(signatures.insert(Signature(BuildPenMesh(kind))).second) << look.name;
    families.insert(static_cast<int>(look.family));
  }
  // Many kinds of writing tool, not one shape in thirty colours.
  EXPECT_EQ(families.size(), 18u);
}

TEST(PenModelsTest, KindsOutOfRangeLogAnErrorAndGiveTheFirstPen) {
  const std::string first = Signature(BuildPenMesh(0));
  // One below the first kind, the first past the last, and one far beyond.
  for (int kind : {-1, kPenKindCount, 100}) {
    eng::Log::Clear();
    EXPECT_EQ(Signature(BuildPenMesh(kind)), first) << kind;
    EXPECT_EQ(eng::Log::Count(fmt::format("no pen kind {}", kind)), 1u) << kind;
    EXPECT_TRUE(eng::Log::Contains("BuildPenMesh", eng::LogLevel::Error));

    // Cleared again so the error found next comes from PenLook and not from the build above.
    eng::Log::Clear();
    EXPECT_STREQ(PenLook(kind).name, PenLook(0).name);
    EXPECT_TRUE(eng::Log::Contains("PenLook", eng::LogLevel::Error));
  }
}

}  // namespace
