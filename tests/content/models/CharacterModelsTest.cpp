// The skin screen's characters: closed outward parts, about one unit tall
// standing on y -0.5, each a distinct figure in the colours of its hand.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <fmt/format.h>

#include "MeshChecks.h"
#include "content/models/CharacterMeshes.h"
#include "content/models/HandSkinLook.h"
#include "platform/engine/Log.h"

namespace {

using namespace content::models;
using eng::shape_checks::ShapeProblems;

class EveryCharacter : public ::testing::TestWithParam<int> {
 protected:
  ColoredParts parts = BuildCharacterMesh(GetParam());
};

TEST_P(EveryCharacter, IsClosedOutwardAndFigureSized) {
  ASSERT_FALSE(parts.empty());
  eng::Bounds all = parts.front().mesh->GetBounds();
  for (const ColoredPart& p : parts) {
    SCOPED_TRACE(p.mesh->name);
    EXPECT_EQ(ShapeProblems(*p.mesh), "");
    ASSERT_EQ(p.mesh->normals.size(), p.mesh->positions.size());
    all.Encapsulate(p.mesh->GetBounds().min());
    all.Encapsulate(p.mesh->GetBounds().max());
  }
  EXPECT_NEAR(all.min().y, -0.5f, 0.03f);
  EXPECT_GE(all.size().y, 0.8f);
  EXPECT_LE(all.size().y, 1.3f);  // the wizard's hat is the tallest
  EXPECT_LE(all.size().x, 0.9f);
  // Standing in the middle, so the screen can turn it about its own axis.
  EXPECT_NEAR(all.center.x, 0.0f, 0.05f);
}

// The character wears its hand's colours: the hand's palm colour is on it.
TEST_P(EveryCharacter, WearsItsHandsColours) {
  const HandSkinLook look(GetParam());
  bool found = false;
  for (const ColoredPart& p : parts) found = found || p.color == look.palm || p.color == look.fingers;
  EXPECT_TRUE(found) << look.name;
}

INSTANTIATE_TEST_SUITE_P(Skins, EveryCharacter, ::testing::Range(0, kCharacterCount));

TEST(CharacterModelsTest, EightDistinctSilhouettes) {
  // Distinct outlines: no two characters share their bounds and part names.
  std::set<std::string> shapes;
  for (int skin = 0; skin < kCharacterCount; ++skin) {
    const ColoredParts parts = BuildCharacterMesh(skin);
    std::string key;
    for (const ColoredPart& p : parts) key += p.mesh->name + ",";
    eng::Bounds all = parts.front().mesh->GetBounds();
    for (const ColoredPart& p : parts) {
      all.Encapsulate(p.mesh->GetBounds().min());
      all.Encapsulate(p.mesh->GetBounds().max());
    }
    key += fmt::format("{:.2f}x{:.2f}", all.size().x, all.size().y);
    EXPECT_TRUE(shapes.insert(key).second) << skin;
  }
}

TEST(CharacterModelsTest, OutOfRangeLogsAndBuildsTheFirst) {
  const ColoredParts first = BuildCharacterMesh(0);
  eng::Log::Clear();
  const ColoredParts parts = BuildCharacterMesh(kCharacterCount);
  ASSERT_EQ(parts.size(), first.size());
  EXPECT_EQ(parts[0].mesh->positions, first[0].mesh->positions);
  EXPECT_TRUE(eng::Log::Contains("BuildCharacterMesh: no skin 8", eng::LogLevel::Error));
}

}  // namespace
