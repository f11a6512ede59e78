// What the board does in a real game: an uncut food stays where it was put
// while the player waits, a cut's pieces part gently and stay in view (on
// the board, then on the plate, where they are served apart, not inside each
// other), the knife sounds on every cut, and a piece landing on the plate
// knocks.
#include <algorithm>
#include <string>
#include <vector>

#include "CutFoodGameFixture.h"
#include "audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace {

class CutFoodBoardTest : public CutFoodGameFixture {
 protected:
  glm::vec3 Middle(eng::GameObject& piece) {
    auto* r = piece.GetComponent<eng::render::MeshRenderer>();
    return piece.transform().TransformPoint(r->mesh->GetBounds().center);
  }
  bool PlateShown() {
    for (auto& plate : Players()->presentationObj)
      if (plate && plate.Get()->activeSelf()) return true;
    return false;
  }
  // Served pieces whose boxes (in the food's frame) are not a little apart on
  // some axis: they would start touching or inside each other on the plate,
  // and the physics would spend its time pushing them apart.
  std::string TouchingPieces() {
    std::vector<eng::GameObject*> pieces = Targets()->GetAllSliceObjects();
    auto box = [](eng::GameObject* piece) {
      return piece->GetComponent<eng::render::MeshRenderer>()->mesh->GetBounds().Transformed(
          piece->transform().localMatrix());
    };
    constexpr float kClearance = 0.02f;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        const eng::Bounds a = box(pieces[i]), b = box(pieces[j]);
        const glm::vec3 gap = glm::max(a.min(), b.min()) - glm::min(a.max(), b.max());
        if (gap.x < kClearance && gap.y < kClearance && gap.z < kClearance)
          return pieces[i]->name() + " and " + pieces[j]->name();
      }
    return "";
  }
};

TEST_F(CutFoodBoardTest, AnUncutFoodStaysPutAndItsPiecesPartGentlyInView) {
  GameSaveData::SetPlayedTutorial();
  ASSERT_TRUE(EnterCutFood());
  eng::Camera* cam = Players()->GetWorldCamera(0);
  for (int guest = 0; guest < 3; ++guest) {
    ASSERT_TRUE(WaitForKnife()) << guest;
    eng::GameObject* food = Food();
    ASSERT_NE(food, nullptr);
    const glm::vec3 at = food->transform().position();
    RunSeconds(3.0f);
    EXPECT_EQ(food->transform().position(), at) << food->name() << " stays where it was put";
    const float top = Middle(*food).y;
    // Volumes by halves: the share asked is not the point here.
    if (Targets()->IsTargetPercent) {
      ASSERT_TRUE(SwipeShare(*food, 0.5f)) << food->name();
    } else {
      const int graded = Players()->GradedCuts();
      for (int swipe = 0; swipe < 4 && Players()->GradedCuts() == graded; ++swipe) {
        std::vector<eng::GameObject*> pieces = Targets()->GetAllSliceObjects();
        ASSERT_FALSE(pieces.empty());
        ASSERT_TRUE(SwipeShare(*pieces.back(), 0.5f));
        RunUntil([&] { return KnifeReady() || Players()->GradedCuts() > graded; }, 240);
      }
    }
    // Through the parting and the serving, until the guest is paid.
    const int served = Game()->NowStageNo;
    float highest = -1e9f;
    bool plated = false;
    RunUntil(
        [&] {
          if (!plated && PlateShown()) {
            plated = true;
            EXPECT_EQ(TouchingPieces(), "") << "served against each other";
          }
          for (eng::GameObject* piece : Targets()->GetAllSliceObjects()) {
            const glm::vec3 m = Middle(*piece);
            const glm::vec3 v = cam->WorldToViewportPoint(m);
            EXPECT_TRUE(v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f) << piece->name() << " left the view";
            highest = std::max(highest, m.y);
          }
          return Game()->NowStageNo > served;
        },
        900);
    EXPECT_TRUE(plated) << guest;
    EXPECT_LT(highest, top + 0.8f) << "no piece flies up (the plate lifts them 0.2 to 0.7)";
  }
}

TEST_F(CutFoodBoardTest, EveryCutSoundsTheKnifeAndServedPiecesKnockOnThePlate) {
  GameSaveData::SetPlayedTutorial();
  ASSERT_TRUE(EnterCutFood());
  for (auto& plate : Players()->presentationObj) {
    ASSERT_TRUE(plate);
    EXPECT_TRUE(plate.Get()->CompareTag("Presentation"));
  }
  Targets()->IsTargetPercent = true;
  eng::GameObject* food = Food();
  ASSERT_TRUE(SwipeShare(*food, 0.5f));
  ASSERT_TRUE(RunUntil([&] { return engine.Find("SliceSound") != nullptr; }, 60) > 0) << "the knife's sound";
  EXPECT_TRUE(engine.Find("SliceSound")->GetComponent<eng::audio::AudioSource>()->isPlaying());
  EXPECT_TRUE(RunUntil([&] { return AudioManager::Instance()->IsSePlaying(SE_INDEX::FOOD_HIT); }, 300) > 0)
      << "a piece lands on the plate";
}

}  // namespace
