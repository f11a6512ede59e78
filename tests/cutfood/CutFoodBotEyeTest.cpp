// The person bot's eye remembers what it made of a food's outline while
// nothing moved; whatever moves (the food, the camera) must be seen afresh,
// and a food put back where it was is judged exactly as before.
#include <cmath>

#include "CutFoodGameFixture.h"
#include "platform/engine/Camera.h"

namespace {

using CutFoodBotEyeTest = CutFoodGameFixture;

struct Judged {
  bool ok = false;
  float x = 0.0f, yLow = 0.0f, yHigh = 0.0f, width = 0.0f, area = 0.0f;
};

Judged Judge(const eng::GameObject& food, float share) {
  Judged j;
  j.ok = bot::CutFoodBot::JudgeByEye(food, share, j.x, j.yLow, j.yHigh, j.width, j.area);
  return j;
}

TEST_F(CutFoodBotEyeTest, AMovedFoodOrCameraIsSeenAfreshAndAFoodPutBackIsJudgedAsBefore) {
  ASSERT_TRUE(EnterCutFood());
  eng::GameObject* food = Food();
  ASSERT_NE(food, nullptr);
  eng::Camera* cam = Players()->GetWorldCamera(0);
  ASSERT_NE(cam, nullptr);
  const glm::vec3 home = food->transform().position();
  const glm::vec3 camHome = cam->transform().position();

  const Judged first = Judge(*food, 0.5f);
  ASSERT_TRUE(first.ok);
  ASSERT_GT(first.width, 1.0f);
  const Judged again = Judge(*food, 0.5f);
  EXPECT_EQ(again.x, first.x);
  EXPECT_EQ(again.area, first.area);

  // Each move shifts the food on screen: the judged line follows it.
  struct Move {
    const char* what;
    glm::vec3 food, camera;
  };
  const Move moves[] = {
      {"the food to the right", {0.05f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {"the food to the left", {-0.05f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {"the camera to the right", {0.0f, 0.0f, 0.0f}, {0.05f, 0.0f, 0.0f}},
  };
  for (const Move& m : moves) {
    food->transform().SetPosition(home + m.food);
    cam->transform().SetPosition(camHome + m.camera);
    const Judged moved = Judge(*food, 0.5f);
    ASSERT_TRUE(moved.ok) << m.what;
    EXPECT_GT(std::abs(moved.x - first.x), 1.0f) << m.what << ": the line stayed where the food was";
    const float sign = (m.food.x - m.camera.x) > 0.0f ? 1.0f : -1.0f;
    EXPECT_GT((moved.x - first.x) * sign, 0.0f) << m.what;
  }

  food->transform().SetPosition(home);
  cam->transform().SetPosition(camHome);
  const Judged back = Judge(*food, 0.5f);
  EXPECT_EQ(back.x, first.x);
  EXPECT_EQ(back.yLow, first.yLow);
  EXPECT_EQ(back.yHigh, first.yHigh);
  EXPECT_EQ(back.area, first.area);

  // Another share of the same outline is judged from it, further right.
  const Judged more = Judge(*food, 0.7f);
  ASSERT_TRUE(more.ok);
  EXPECT_GT(more.x, first.x);
  EXPECT_EQ(more.area, first.area);
}

}  // namespace
