// Cutting foods in the scene through the camera and a swipe's two screen
// points: pieces as objects of their own with bodies, colliders, settings and
// handlers, the food gone, the share of the first piece reported, several
// foods in one swipe, and the food parent emptied afterwards.
#include <algorithm>
#include <numeric>

#include "CutFoodScene.h"
#include "cutfood/CutFoodBurstApartWhenSliced.h"
#include "cutfood/CutFoodScoreAgent.h"
#include "cutfood/CutFoodScoreModel.h"
#include "cutfood/CutFoodScoreView.h"
#include "platform/render/TextMesh.h"
#include "cutfood/FoodObjectSlicer.h"

namespace {

using cutfood::TargetType;
using SplitTest = CutFoodScene;

// A swipe across the board along x at height y, seen through the camera.
struct Swipe {
  glm::vec3 start, end;
};

TEST_F(SplitTest, AFoodCutThroughTheCameraBecomesPiecesWithBodiesAndHandlers) {
  GameSaveData::SetPlayedTutorial();
  eng::GameObject* orange = MakeFood(TargetType::Orange);
  ASSERT_NE(orange, nullptr);
  const eng::Ref<eng::GameObject> orangeRef = orange->SelfRef();
  const PresentationType plate = orange->GetComponent<CutFoodTarget>()->presentationType;
  const double whole = CutFoodGameManager::VolumeOfMesh(*orange->GetComponent<eng::render::MeshRenderer>()->mesh);
  orange->GetComponent<CutFoodTarget>()->IsCut = true;
  Run(1);

  // A line across the orange, a little off its middle.
  slicer->Split(Screen({0.05f, 0.1f, -0.4f}), Screen({0.05f, 0.1f, 0.4f}));
  ASSERT_TRUE(slicer->IsSplitSuccess);
  const std::vector<eng::GameObject*> pieces = Pieces();
  ASSERT_GE(pieces.size(), 2u);
  EXPECT_TRUE(orangeRef->IsDestroyQueued());

  std::vector<double> volumes;
  for (eng::GameObject* piece : pieces) {
    EXPECT_EQ(piece->parent(), foodParent);
    auto* body = piece->GetComponent<eng::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->useGravity());
    auto* collider = piece->GetComponent<eng::MeshCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->convex());
    auto* target = piece->GetComponent<CutFoodTarget>();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->TargetPlayerNo, 0);
    EXPECT_EQ(target->presentationType, plate);
    EXPECT_FALSE(target->IsCut);
    EXPECT_TRUE(piece->GetComponent<CutFoodBurstApartWhenSliced>());
    auto* agent = piece->GetComponent<CutFoodScoreAgent>();
    ASSERT_TRUE(agent);
    EXPECT_TRUE(agent->isResultOfSlice);  // the score agent of the orange marked them
    volumes.push_back(CutFoodGameManager::VolumeOfMesh(*piece->GetComponent<eng::render::MeshRenderer>()->mesh));
  }
  EXPECT_NEAR(std::accumulate(volumes.begin(), volumes.end(), 0.0), whole, 1e-5 * whole);
  EXPECT_EQ(CutFoodScoreModel::Of(engine).primarySlices, 1);
  ASSERT_EQ(reports->reports.size(), 1u);
  EXPECT_EQ(reports->reports[0], cutfood::SharePercent(volumes, 0));
  EXPECT_GT(reports->reports[0], 50);  // the line is off the middle: one piece is larger
  EXPECT_EQ(targets->GetCutFoodTargetList(0).size(), pieces.size());

  Run(1);
  EXPECT_FALSE(orangeRef);  // gone at the end of the frame
  EXPECT_EQ(targets->GetAllSliceObjMesh().size(), pieces.size());
  // The push parts them; gravity takes them down.
  const float y0 = pieces[0]->transform().position().y;
  RunSeconds(0.5f);
  EXPECT_LT(pieces[0]->transform().position().y, y0);
  ASSERT_EQ(shares->shown.size(), 1u);
  EXPECT_EQ(shares->shown[0].p0, reports->reports[0]);
  EXPECT_EQ(shares->shown[0].p0 + shares->shown[0].p1, 100);
}

// A bar four long, cut one from its end: pieces of volume 1 and 3.
eng::GameObject& Bar(CutFoodScene& scene, eng::Engine& engine, eng::GameObject& parent) {
  auto& bar = engine.CreateObject("Bar", &parent);
  eng::MeshData m;
  const glm::vec3 lo(-2.0f, 0.0f, -0.5f), hi(2.0f, 1.0f, 0.5f);
  for (int i = 0; i < 8; ++i) m.positions.push_back({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
  m.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
               2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  bar.AddComponent<eng::render::MeshRenderer>().mesh = std::make_shared<eng::render::Mesh>(std::move(m), "bar");
  bar.AddComponent<eng::Rigidbody>().SetUseGravity(false);
  auto& target = bar.AddComponent<CutFoodTarget>();
  target.TargetPlayerNo = 0;
  target.Init();
  target.IsCut = true;
  (void)scene;
  return bar;
}

TEST_F(SplitTest, TheShareIsThatOfTheFirstPieceTheSlicerReturns) {
  // The camera right above x = -1 sees a line along z there as the plane x = -1.
  camera->transform().SetPosition({-1.0f, 4.0f, 0.0f});
  camera->transform().LookAt({-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  Bar(*this, engine, *foodParent);
  slicer->Split(Screen({-1.0f, 1.0f, -0.4f}), Screen({-1.0f, 1.0f, 0.4f}));
  Run(1);
  Bar(*this, engine, *foodParent);
  slicer->Split(Screen({-1.0f, 1.0f, 0.4f}), Screen({-1.0f, 1.0f, -0.4f}));  // the other way round
  ASSERT_EQ(reports->reports.size(), 2u);
  std::vector<int> got = reports->reports;
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<int>{25, 75}));
}

TEST_F(SplitTest, ASwipeAcrossTwoFoodsCutsBothAndOnlyTheFirstReportCounts) {
  auto& label = engine.CreateObject("SliceCount");
  label.AddComponent<eng::render::TextMesh>();
  label.AddComponent<CutFoodScoreView>();
  eng::GameObject* left = MakeFood(TargetType::Lemon, {-0.25f, 0.0f, 0.0f});
  eng::GameObject* right = MakeFood(TargetType::Lime, {0.25f, 0.0f, 0.0f});
  const eng::Ref<eng::GameObject> leftRef = left->SelfRef(), rightRef = right->SelfRef();
  left->GetComponent<CutFoodTarget>()->IsCut = true;
  right->GetComponent<CutFoodTarget>()->IsCut = true;
  Run(1);
  slicer->Split(Screen({-0.6f, 0.08f, 0.02f}), Screen({0.6f, 0.08f, 0.02f}));
  EXPECT_TRUE(slicer->IsSplitSuccess);
  ASSERT_EQ(reports->reports.size(), 2u);
  EXPECT_EQ(reports->accepted, reports->reports[0]);
  EXPECT_GE(Pieces().size(), 4u);
  Run(1);
  EXPECT_FALSE(leftRef);
  EXPECT_FALSE(rightRef);
  EXPECT_EQ(label.GetComponent<eng::render::TextMesh>()->text(), "Score: 2");
}

TEST_F(SplitTest, AWholeFoodThatDropsOutOfViewCountsAsMissedOnce) {
  eng::GameObject* egg = MakeFood(TargetType::Egg);
  Run(1);
  EXPECT_EQ(CutFoodScoreModel::Of(engine).missed, 0);  // made in view
  egg->GetComponent<eng::Rigidbody>()->SetIsKinematic(false);
  egg->GetComponent<eng::Rigidbody>()->SetUseGravity(true);
  RunSeconds(3.0f);
  EXPECT_LT(camera->WorldToViewportPoint(egg->transform().position()).y, 0.0f);
  EXPECT_EQ(CutFoodScoreModel::Of(engine).missed, 1);
}

TEST_F(SplitTest, ASwipeThatMissesOrAFoodNotMarkedIsLeftWhole) {
  eng::GameObject* lemon = MakeFood(TargetType::Lemon);
  const eng::Ref<eng::GameObject> lemonRef = lemon->SelfRef();
  Run(1);
  slicer->Split(Screen({0.0f, 0.1f, -0.4f}), Screen({0.0f, 0.1f, 0.4f}));  // not marked
  EXPECT_FALSE(slicer->IsSplitSuccess);
  lemon->GetComponent<CutFoodTarget>()->IsCut = true;
  slicer->Split(Screen({0.8f, 0.1f, -0.4f}), Screen({0.8f, 0.1f, 0.4f}));  // beside it
  EXPECT_FALSE(slicer->IsSplitSuccess);
  slicer->Split(Screen({0.0f, 0.1f, 0.0f}), Screen({0.0f, 0.1f, 0.0f}));  // a point, no line
  EXPECT_FALSE(slicer->IsSplitSuccess);
  Run(1);
  EXPECT_TRUE(lemonRef);
  EXPECT_TRUE(reports->reports.empty());
  EXPECT_EQ(Pieces().size(), 1u);
}

TEST_F(SplitTest, DestroyingThePlayersFoodsTakesFallenPiecesToo) {
  eng::GameObject* cake = MakeFood(TargetType::Cake);
  cake->GetComponent<CutFoodTarget>()->IsCut = true;
  Run(1);
  slicer->Split(Screen({0.0f, 0.1f, -0.6f}), Screen({0.0f, 0.1f, 0.6f}));
  ASSERT_TRUE(slicer->IsSplitSuccess);
  // Cut a piece again, then let everything fall far below the board.
  std::vector<eng::GameObject*> pieces = Pieces();
  for (eng::GameObject* p : pieces) p->GetComponent<CutFoodTarget>()->IsCut = true;
  Run(1);
  slicer->Split(Screen({-0.6f, 0.1f, 0.1f}), Screen({0.6f, 0.1f, 0.1f}));
  EXPECT_EQ(CutFoodScoreModel::Of(engine).secondarySlices, static_cast<int>(pieces.size()));
  RunSeconds(2.0f);
  pieces = Pieces();
  ASSERT_GE(pieces.size(), 3u);
  EXPECT_LT(std::min_element(pieces.begin(), pieces.end(), [](auto* a, auto* b) {
              return a->transform().position().y < b->transform().position().y;
            })[0]->transform().position().y, -5.0f);
  EXPECT_GE(targets->RegisteredCount(), 3u);
  targets->DestroyCutFoodTarget(0);
  EXPECT_EQ(targets->RegisteredCount(), 0u);
  Run(1);
  EXPECT_EQ(foodParent->childCount(), 0u);
}

}  // namespace
