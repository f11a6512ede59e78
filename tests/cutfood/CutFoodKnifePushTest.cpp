// The knife's push after a cut parts what lies along the blade sideways,
// along the board and away from the cut: a thin slice lying on the board on
// the blade's line is moved aside and never pressed down into the board (that
// press once sent pieces through it and out of sight).
#include <algorithm>
#include <cmath>
#include <limits>

#include "CutFoodGameFixture.h"
#include "cutfood/FoodTable.h"
#include "platform/engine/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr glm::vec3 kSliceSize{0.24f, 0.03f, 0.24f};

class CutFoodKnifePushTest : public CutFoodGameFixture {
 protected:
  // A fresh food of that kind in place of the one on the board, asked for in percent.
  eng::GameObject* Serve(cutfood::TargetType type) {
    Targets()->DestroyCutFoodTarget(0);
    Run(1);
    Targets()->IsTargetPercent = true;
    eng::GameObject* food = Targets()->CreateCutFoodTarget(type, 0);
    Run(1);
    return food;
  }
  // The food's outline on the screen.
  void ScreenBox(const eng::GameObject& food, glm::vec2& lo, glm::vec2& hi) {
    eng::Camera* cam = Players()->GetWorldCamera(0);
    const glm::mat4 m = food.transform().localToWorldMatrix();
    lo = glm::vec2(std::numeric_limits<float>::max());
    hi = -lo;
    for (const glm::vec3& p : food.GetComponent<eng::render::MeshRenderer>()->mesh->positions) {
      const glm::vec2 s(cam->WorldToScreenPoint(glm::vec3(m * glm::vec4(p, 1.0f))));
      lo = glm::min(lo, s);
      hi = glm::max(hi, s);
    }
  }
  // Where a screen point's ray meets the board's top.
  glm::vec3 OnBoard(glm::vec2 screen) {
    const eng::Ray r = Players()->GetWorldCamera(0)->ScreenPointToRay(screen);
    return r.origin + r.direction * ((Knife()->worldBottomPosY - r.origin.y) / r.direction.y);
  }
  // A thin loose slice (not a food: the knife does not cut it) lying flat on the board.
  eng::GameObject& ThinSlice(const glm::vec3& at) {
    auto& slice = engine.CreateObject("ThinSlice");
    slice.transform().SetPosition({at.x, Knife()->worldBottomPosY + kSliceSize.y * 0.5f, at.z});
    slice.AddComponent<eng::BoxCollider>().SetSize(kSliceSize);
    auto& body = slice.AddComponent<eng::Rigidbody>();
    body.SetDrag(3.0f);
    body.SetAngularDrag(3.0f);
    return slice;
  }
  // The slice's lowest corner.
  static float Lowest(const eng::GameObject& slice) {
    float low = std::numeric_limits<float>::max();
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
      low = std::min(low, slice.transform().TransformPoint(corner * kSliceSize).y);
    }
    return low;
  }
};

TEST_F(CutFoodKnifePushTest, AThinSliceOnTheBladesLineIsPushedAsideNeverDown) {
  GameSaveData::SetPlayedTutorial();
  ASSERT_TRUE(EnterCutFood());
  const float boardTop = Knife()->worldBottomPosY;
  using T = cutfood::TargetType;
  struct Case {
    T food;
    bool across;  // the swipe runs across the screen, else down it
  };
  // Small and big knives, foods the knife drops onto (flat ones) and foods it
  // comes at from the side (tall ones); across the screen only foods the
  // blade is longer than, so the slice beside them is under it.
  const Case cases[] = {{T::Lemon, false}, {T::Ham, false},     {T::Cake, false},  {T::Pumpkin, false},
                        {T::WaterMelon, false}, {T::Lemon, true}, {T::Egg, true}, {T::Kiwi, true}};
  for (const Case& c : cases) {
    const std::string what = std::string(cutfood::TargetTypeName(c.food)) + (c.across ? " across" : " down");
    eng::GameObject* food = Serve(c.food);
    ASSERT_NE(food, nullptr) << what;
    glm::vec2 lo, hi;
    ScreenBox(*food, lo, hi);
    const glm::vec2 mid = (lo + hi) * 0.5f;
    // The swipe through the food's middle; the slice just past the food on its line.
    glm::vec2 from{mid.x, hi.y + 60.0f}, to{mid.x, lo.y - 60.0f}, sliceAt{mid.x, lo.y - 20.0f};
    if (c.across) {
      const float y = lo.y + (hi.y - lo.y) * 0.3f;
      from = {lo.x - 60.0f, y};
      to = {hi.x + 60.0f, y};
      sliceAt = {lo.x - 30.0f, y};
    }
    eng::GameObject& slice = ThinSlice(OnBoard(sliceAt));
    Run(30);  // it settles on the board
    const glm::vec3 before = slice.transform().position();
    const int splits = Knife()->SplitCount();
    Swipe(from, to);
    ASSERT_GT(Knife()->SplitCount(), splits) << what;
    // The cut is not graded: the guest keeps waiting for the next case.
    Knife()->SetControlState(CutFoodPlayer::ControlState::Standby);
    float deepest = std::numeric_limits<float>::max();
    bool pushed = false;
    RunUntil(
        [&] {
          deepest = std::min(deepest, Lowest(slice) - boardTop);
          pushed = pushed || Knife()->knifeCollider.Get()->enabled();
          return pushed && !Knife()->IsCtrlWait;
        },
        300);
    ASSERT_TRUE(pushed) << what << ": the food was cut and the knife pushed";
    // Within the solver's resting slop (about 6 mm as it wakes); the knife
    // that rode down with the blade pressed it 7 cm in.
    EXPECT_GT(deepest, -0.01f) << what << ": the slice was pressed into the board";
    const glm::vec3 after = slice.transform().position();
    EXPECT_GT(glm::length(glm::vec2(after.x - before.x, after.z - before.z)), 0.02f) << what << ": pushed aside";
    EXPECT_LT(std::abs(after.y - before.y), 0.01f) << what << ": it still lies on the board";
    engine.Destroy(&slice);
    Knife()->SetControlState(CutFoodPlayer::ControlState::Control);
  }
}

}  // namespace
