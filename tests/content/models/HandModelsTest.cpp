// The catching hand in every skin, open and closed: closed outward parts,
// about 1.2 wide, never in the way of a falling pen, open as a C and shut
// as a fist round the pen's line.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include <fmt/format.h>

#include "MeshChecks.h"
#include "content/models/HandMeshes.h"
#include "platform/engine/Log.h"

namespace {

using namespace content::models;
using eng::shape_checks::ShapeProblems;

struct Pose {
  int skin;
  bool closed;
};

std::string PoseName(const ::testing::TestParamInfo<Pose>& info) {
  return fmt::format("{}_{}", HandSkinLook(info.param.skin).name, info.param.closed ? "closed" : "open");
}

std::vector<Pose> AllPoses() {
  std::vector<Pose> poses;
  for (int skin = 0; skin < kHandSkinCount; ++skin)
    for (bool closed : {false, true}) poses.push_back({skin, closed});
  return poses;
}

const ColoredPart* Find(const ColoredParts& parts, const std::string& name) {
  for (const ColoredPart& p : parts)
    if (p.mesh->name == name) return &p;
  return nullptr;
}

class EveryHand : public ::testing::TestWithParam<Pose> {
 protected:
  ColoredParts parts = BuildHandMesh(GetParam().closed, GetParam().skin);
};

TEST_P(EveryHand, IsClosedOutwardAndHandSized) {
  ASSERT_NE(Find(parts, "palm"), nullptr);
  ASSERT_NE(Find(parts, "fingers"), nullptr);
  ASSERT_NE(Find(parts, "thumb"), nullptr);
  eng::Bounds all = parts.front().mesh->GetBounds();
  for (const ColoredPart& p : parts) {
    SCOPED_TRACE(p.mesh->name);
    EXPECT_EQ(ShapeProblems(*p.mesh), "");
    ASSERT_EQ(p.mesh->normals.size(), p.mesh->positions.size());
    all.Encapsulate(p.mesh->GetBounds().min());
    all.Encapsulate(p.mesh->GetBounds().max());
  }
  // About 1.2 wide when open; a fist is narrower.
  EXPECT_GE(all.size().x, GetParam().closed ? 0.85f : 1.05f);
  EXPECT_LE(all.size().x, 1.45f);
  EXPECT_LE(all.size().y, 1.0f);
}

// A pen up to the clear radius falls through the open hand and is held by
// the closed one without any part of the hand inside it.
TEST_P(EveryHand, LeavesThePensLineClear) {
  const float r2 = hand::kGripClearRadius * hand::kGripClearRadius;
  for (const ColoredPart& p : parts)
    for (const glm::vec3& v : p.mesh->positions)
      ASSERT_GE(v.x * v.x + v.z * v.z, r2) << p.mesh->name << " reaches in at " << v.x << ", " << v.y << ", " << v.z;
}

// In front of the pen (the camera side) at the fingers' height: empty when
// open, so the falling pen shows; fingers when closed, wrapped round it.
TEST_P(EveryHand, OpensTowardsTheCameraAndWrapsWhenClosed) {
  std::size_t inFront = 0;
  for (const char* name : {"fingers", "thumb"})
    for (const glm::vec3& v : Find(parts, name)->mesh->positions)
      if (std::abs(v.x) < 0.06f && v.z < 0.0f && v.z > -0.4f && std::abs(v.y) < 0.2f) ++inFront;
  if (GetParam().closed)
    EXPECT_GT(inFront, 20u);
  else
    EXPECT_EQ(inFront, 0u);
}

INSTANTIATE_TEST_SUITE_P(Skins, EveryHand, ::testing::ValuesIn(AllPoses()), PoseName);

TEST(HandModelsTest, EightDistinctSkins) {
  std::set<std::string> names;
  std::set<int> styles;
  for (int skin = 0; skin < kHandSkinCount; ++skin) {
    const HandSkinLook look(skin);
    EXPECT_TRUE(names.insert(look.name).second);
    EXPECT_TRUE(styles.insert(static_cast<int>(look.style)).second) << look.name;
  }
  EXPECT_EQ(HandSkinLook(0).style, HandStyle::Bare);
}

TEST(HandModelsTest, OpenAndClosedDiffer) {
  for (int skin = 0; skin < kHandSkinCount; ++skin) {
    const auto open = Find(BuildHandMesh(false, skin), "fingers")->mesh->GetBounds();
    const auto closed = Find(BuildHandMesh(true, skin), "fingers")->mesh->GetBounds();
    // The fist is narrower: the fingers fold back instead of reaching out.
    EXPECT_GT(closed.min().x, open.min().x + 0.15f) << HandSkinLook(skin).name;
  }
}

TEST(HandModelsTest, IsBuiltTheSameEveryTime) {
  const ColoredParts a = BuildHandMesh(true, 3), b = BuildHandMesh(true, 3);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].mesh->positions, b[i].mesh->positions);
}

TEST(HandModelsTest, SkinsOutOfRangeLogAnErrorAndGiveTheBareHand) {
  const ColoredParts bare = BuildHandMesh(false, 0);
  for (int skin : {-1, kHandSkinCount}) {
    eng::Log::Clear();
    const ColoredParts parts = BuildHandMesh(false, skin);
    ASSERT_EQ(parts.size(), bare.size());
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].mesh->positions, bare[i].mesh->positions);
    EXPECT_TRUE(eng::Log::Contains(fmt::format("BuildHandMesh: no skin {}", skin), eng::LogLevel::Error));

    eng::Log::Clear();
    EXPECT_STREQ(HandSkinLook(skin).name, "bare");
    EXPECT_TRUE(eng::Log::Contains("HandSkinLook", eng::LogLevel::Error));
  }
}

}  // namespace
