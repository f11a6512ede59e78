// Every food cut by many random planes through its box: each piece closed and
// facing outwards, and the pieces' volumes adding up to the food's. The shares
// the game grades are ratios of these volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/foods/FoodModel.h"
#include "cutfood/ColliderPoints.h"
#include "cutfood/CutFoodGameManager.h"
#include "platform/engine/Random.h"
#include "platform/geometry/MeshClosure.h"
#include "platform/geometry/MeshMeasure.h"
#include "platform/geometry/MeshSlicer.h"

namespace {

// Fewer planes under the sanitizers, which run the slicer several times slower.
#ifdef CUTFOOD_SANITIZED_BUILD
constexpr int kPlanesPerFood = 200;
#else
constexpr int kPlanesPerFood = 1000;
#endif

// One case per food, so the suite runs them side by side.
class FoodSliceExactness : public ::testing::TestWithParam<int> {};

TEST_P(FoodSliceExactness, EveryPieceIsClosedAndThePiecesAddUpToTheFood) {
  const int kind = GetParam();
  eng::Random random(20261224u + static_cast<unsigned>(kind));
  eng::MeshSlicer slicer;
  {
    const content::foods::FoodModel food = content::foods::BuildFood(kind);
    SCOPED_TRACE(food.name);
    const double whole = eng::MeshVolume(food.mesh);
    ASSERT_GT(whole, 0.0);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : food.mesh.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    int cuts = 0;
    for (int i = 0; i < kPlanesPerFood; ++i) {
      const glm::vec3 point(random.Range(lo.x, hi.x), random.Range(lo.y, hi.y), random.Range(lo.z, hi.z));
      glm::vec3 normal(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
      if (glm::length(normal) < 1e-3f) normal = glm::vec3(1.0f, 0.0f, 0.0f);
      const eng::SliceResult cut = slicer.Slice(food.mesh, eng::Plane::FromNormalAndPoint(normal, point));
      if (!cut.IsCut()) continue;
      ++cuts;
      double sum = 0.0;
      for (const eng::SlicePiece& piece : cut.pieces) {
        const double v = eng::MeshVolume(piece.mesh);
        ASSERT_GT(v, 0.0) << "plane " << i;
        // Exact: the slicer shares cut points between a piece's faces, and a
        // cut point may lie a hair from an old vertex (a sliver, not a hole).
        ASSERT_TRUE(eng::CheckClosure(piece.mesh, 0.0f).closed()) << "plane " << i;
        // What the game measures is the same volume, always positive.
        ASSERT_NEAR(CutFoodGameManager::VolumeOfMesh(piece.mesh), v, 1e-12 + 1e-9 * v);
        sum += v;
      }
      ASSERT_NEAR(sum, whole, 1e-5 * whole) << "plane " << i;
    }
    // Planes through the box mostly cross the food itself.
    EXPECT_GT(cuts, kPlanesPerFood / 4);
  }
}

INSTANTIATE_TEST_SUITE_P(AllFoods, FoodSliceExactness, ::testing::Range(0, content::foods::FOOD_KIND_COUNT),
                         [](const ::testing::TestParamInfo<int>& food) {
                           return std::string(content::foods::FoodName(food.param));
                         });

}  // namespace

namespace {

// A food's collider is a few dozen of its own vertices that still span it.
TEST(ConvexColliderPoints, AFewOfTheFoodsOwnVerticesThatStillSpanIt) {
  for (int kind = 0; kind < content::foods::FOOD_KIND_COUNT; ++kind) {
    const content::foods::FoodModel food = content::foods::BuildFood(kind);
    SCOPED_TRACE(food.name);
    const std::vector<glm::vec3> points = cutfood::ConvexColliderPoints(food.mesh.positions);
    EXPECT_GE(points.size(), 12u);
    EXPECT_LE(points.size(), 48u);
    glm::vec3 lo(1e9f), hi(-1e9f), plo(1e9f), phi(-1e9f);
    for (const glm::vec3& p : food.mesh.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    for (const glm::vec3& p : points) {
      EXPECT_NE(std::find(food.mesh.positions.begin(), food.mesh.positions.end(), p), food.mesh.positions.end());
      plo = glm::min(plo, p);
      phi = glm::max(phi, p);
    }
    for (int axis = 0; axis < 3; ++axis) EXPECT_FLOAT_EQ(phi[axis] - plo[axis], hi[axis] - lo[axis]) << axis;  // the box kept
  }
  const std::vector<glm::vec3> few{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  EXPECT_EQ(cutfood::ConvexColliderPoints(few), few);  // small sets are kept whole
}

// The collider hugs what is drawn: no vertex of the food stands outside its
// collider's hull by more than 6% of the food's length (it would be seen sunk
// into the board or into another food by that much; the round ring cake comes
// nearest, 5.4%). Measured along an even spread of directions, each the gap
// between the farthest vertex and the farthest collider point.
TEST(ConvexColliderPoints, NoVertexStandsFarOutsideTheCollider) {
  constexpr int kLooks = 2000;
  std::vector<glm::vec3> looks;
  const float golden = 3.14159265f * (3.0f - std::sqrt(5.0f));
  for (int i = 0; i < kLooks; ++i) {
    const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(kLooks);
    const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    looks.emplace_back(r * std::cos(golden * static_cast<float>(i)), y, r * std::sin(golden * static_cast<float>(i)));
  }
  for (int kind = 0; kind < content::foods::FOOD_KIND_COUNT; ++kind) {
    const content::foods::FoodModel food = content::foods::BuildFood(kind);
    const std::vector<glm::vec3> points = cutfood::ConvexColliderPoints(food.mesh.positions);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : food.mesh.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const glm::vec3 size = hi - lo;
    float gap = 0.0f;
    for (const glm::vec3& d : looks) {
      float drawn = -1e9f, collides = -1e9f;
      for (const glm::vec3& p : food.mesh.positions) drawn = std::max(drawn, glm::dot(p, d));
      for (const glm::vec3& p : points) collides = std::max(collides, glm::dot(p, d));
      gap = std::max(gap, drawn - collides);
    }
    EXPECT_LT(gap, 0.06f * std::max({size.x, size.y, size.z})) << food.name;
  }
}

}  // namespace
