// Every food must be a closed, outward surface of a sensible size: the cut
// shares are volumes, and a hole or a flipped triangle would make them wrong.
#include <gtest/gtest.h>

#include "content/foods/FoodModel.h"
#include "platform/geometry/MeshClosure.h"
#include "platform/geometry/MeshMeasure.h"

namespace {

using content::foods::BuildFood;
using content::foods::FOOD_KIND_COUNT;

TEST(FoodModels, EveryFoodIsClosedOutwardPaintedAndOfGameSize) {
  for (int kind = 0; kind < FOOD_KIND_COUNT; ++kind) {
    const content::foods::FoodModel food = BuildFood(kind);
    SCOPED_TRACE(food.name);
    ASSERT_TRUE(food.mesh.IsValid());
    EXPECT_TRUE(eng::CheckClosure(food.mesh).closed());
    EXPECT_GT(eng::MeshVolume(food.mesh), 0.001);
    EXPECT_GE(food.mesh.triangleCount(), 500u);
    EXPECT_LE(food.mesh.triangleCount(), 5000u);
    EXPECT_EQ(food.mesh.colors.size(), food.mesh.positions.size());
    EXPECT_EQ(food.mesh.normals.size(), food.mesh.positions.size());
    // Resting on the plate: nothing below y = 0, and no food wider than a plate.
    float lowest = 1e9f, widest = 0.0f;
    for (const glm::vec3& p : food.mesh.positions) {
      lowest = std::min(lowest, p.y);
      widest = std::max({widest, std::abs(p.x), std::abs(p.z)});
    }
    EXPECT_NEAR(lowest, 0.0f, 1e-4f);
    EXPECT_LT(widest, 1.0f);
  }
}

TEST(FoodModels, NamesFollowTheFoodTableBothWays) {
  EXPECT_STREQ(content::foods::FoodName(0), "Avocado");
  EXPECT_STREQ(content::foods::FoodName(14), "Baumkuchen");
  EXPECT_STREQ(content::foods::FoodName(25), "Zucchini");
  for (int kind = 0; kind < FOOD_KIND_COUNT; ++kind)
    EXPECT_EQ(content::foods::FoodKindByName(content::foods::FoodName(kind)), kind);
  EXPECT_EQ(content::foods::FoodKindByName("Durian"), -1);
  EXPECT_STREQ(content::foods::FoodName(26), "");
  EXPECT_TRUE(BuildFood(-1).mesh.positions.empty());
}

TEST(FoodModels, TheRingCakeHasItsHole) {
  // The middle of the Baumkuchen is empty: no vertex near the axis.
  const content::foods::FoodModel cake = BuildFood(content::foods::FoodKindByName("Baumkuchen"));
  for (const glm::vec3& p : cake.mesh.positions) EXPECT_GT(std::hypot(p.x, p.z), 0.2f);
}

}  // namespace
