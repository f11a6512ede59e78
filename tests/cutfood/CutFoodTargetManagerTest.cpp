// Choosing requests and foods: the tutorial's fixed requests, never the same
// food twice in a row, equal pieces only from the nine foods, and the food
// made under the player's food parent and registered.
#include <algorithm>
#include <set>

#include "CutFoodScene.h"

namespace {

using cutfood::TargetType;
using TargetManagerTest = CutFoodScene;

// Every request in this stage asks for half of the food, so only the food varies. Each turn
// creates a request, reads it, destroys the food and runs a frame before the next.
TEST_F(TargetManagerTest, BeforeTheTutorialEveryRequestIsHalfOfALemonAnOrangeOrAWaterMelon) {
  ASSERT_FALSE(GameSaveData::IsPlayedTutorial());
  std::set<TargetType> seen;
  // Forty turns leave plenty of chances for all three foods to turn up, which the size check after
  // the loop needs.
  for (int i = 0; i < 40; ++i) {
    targets->CreateRandomCutFoodTarget(0);
    EXPECT_TRUE(targets->IsTargetPercent);
    EXPECT_EQ(targets->GetTargetPercent(0), 50);
    const TargetType food = targets->GetCreateTargetType(0);
    EXPECT_TRUE(food == TargetType::Lemon || food == TargetType::Orange || food == TargetType::WaterMelon)
        << cutfood::TargetTypeName(food);
    seen.insert(food);
    targets->DestroyCutFoodTarget(0);
    Run(1);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TargetManagerTest, AfterTheTutorialFoodsNeverRepeatAndEqualPiecesComeFromTheNine) {
  GameSaveData::SetPlayedTutorial();
  // The list is copied into a set so that a food can be looked up by its number with count, which
  // gives 1 for a member and 0 otherwise.
  const std::set<int> divisible(cutfood::DIVIDE_TARGET_NO.begin(), cutfood::DIVIDE_TARGET_NO.end());
  // With no food made yet the type reads Max, so the first pass of the loop has a value to compare
  // with that no real food equals.
  TargetType before = targets->GetCreateTargetType(0);
  EXPECT_EQ(before, TargetType::Max);
  int percentRequests = 0, equalRequests = 0;
  std::set<int> percents, divides;
  for (int i = 0; i < 200; ++i) {
    targets->CreateRandomCutFoodTarget(0);
    const TargetType food = targets->GetCreateTargetType(0);
    ASSERT_NE(food, before) << "request " << i;
    if (targets->IsTargetPercent) {
      ++percentRequests;
      const int t = targets->GetTargetPercent(0);
      ASSERT_GE(t, 20);
      ASSERT_LE(t, 80);
      percents.insert(t);
    } else {
      ++equalRequests;
      ASSERT_EQ(divisible.count(static_cast<int>(food)), 1u) << cutfood::TargetTypeName(food);
      divides.insert(targets->GetTargetDivideNum());
    }
    EXPECT_EQ(targets->GetNowKnifeType(0), cutfood::KnifeTypeOf(food));
    // The food stands under the parent, registered for player 0.
    const auto list = targets->GetCutFoodTargetList(0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->gameObject().parent(), foodParent);
    EXPECT_EQ(list[0]->gameObject().name(), cutfood::FoodTemplateName(food));
    before = food;
    // Without this the next pass would find two foods in player 0's list and fail its size check.
    targets->DestroyCutFoodTarget(0);
    Run(1);
  }
  // About 70 % percent requests; both ends of each range come up.
  EXPECT_GT(percentRequests, 115);
  // The two counts add up to 200, so both bounds together accept 116 to 164 percent requests,
  // around the 140 that 70 % gives.
  EXPECT_GT(equalRequests, 35);
  // Comparing whole sets demands that 3 and 4 both came up and that no other number did.
  EXPECT_EQ(divides, (std::set<int>{3, 4}));
  // A std::set is sorted, so its first and last elements are the smallest and largest share asked.
  // With the range checks in the loop they show that 20 and 80 are both included.
  EXPECT_EQ(*percents.begin(), 20);
  EXPECT_EQ(*percents.rbegin(), 80);
}

TEST_F(TargetManagerTest, EveryFoodTemplateStandsReadyToBeCut) {
  for (int kind = 0; kind < cutfood::TARGET_TYPE_COUNT; ++kind) {
    const auto type = static_cast<TargetType>(kind);
    SCOPED_TRACE(cutfood::TargetTypeName(type));
    eng::GameObject* food = MakeFood(type);
    ASSERT_NE(food, nullptr);
    auto* renderer = food->GetComponent<eng::render::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh);
    EXPECT_EQ(renderer->mesh->name, cutfood::TargetTypeName(type));  // the model of that food
    auto* collider = food->GetComponent<eng::MeshCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->convex());
    auto* body = food->GetComponent<eng::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->useGravity());
    EXPECT_FALSE(food->GetComponents<CutFoodSliceHandler>().empty());
    EXPECT_EQ(food->GetComponent<CutFoodTarget>()->TargetPlayerNo, 0);
  }
  // The loop destroys nothing, so all the foods stay registered together for the same player.
  EXPECT_EQ(targets->RegisteredCount(), static_cast<std::size_t>(cutfood::TARGET_TYPE_COUNT));
}

TEST_F(TargetManagerTest, MissingTemplatesAndParentsAreRefusedWithALogLine) {
  // The log is emptied first so that the warning found below must come from these calls.
  eng::Log::Clear();
  EXPECT_EQ(targets->CreateCutFoodTarget(TargetType::Max, 0), nullptr);
  EXPECT_EQ(targets->CreateCutFoodTarget(TargetType::Lemon, 3), nullptr);
  EXPECT_TRUE(eng::Log::Contains("no food parent for player 3", eng::LogLevel::Warning));
  // Asking for the share of a player who has no request gives 0 instead of failing.
  EXPECT_EQ(targets->GetTargetPercent(7), 0);
  EXPECT_EQ(targets->RegisteredCount(), 0u);
}

}  // namespace
