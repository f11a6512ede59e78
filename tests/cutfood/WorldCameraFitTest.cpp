// The cut-food world camera fitted to the screen: it draws where the 2-D
// camera does, and a taller screen opens its field of view by a degree per
// 23.055 units of extra native height, so the board, the guest and the HUD
// stay in view; a wider screen keeps it.
#include "CutFoodGameFixture.h"
#include "cutfood/WorldCameraFit.h"
#include "frame/camera/GlobalCameraManager.h"
#include "platform/toolkit/PixelPerfectCamera.h"

namespace {

using WorldCameraFitTest = CutFoodGameFixture;

TEST_F(WorldCameraFitTest, TallerScreensWidenTheViewAndEveryScreenSharesTheViewport) {
  ASSERT_TRUE(EnterCutFood());
  auto* manager = GlobalCameraManager::Instance();
  auto* ui = manager->GetMainCamera<eng::render::PixelPerfectCamera>();
  eng::Camera* world = Players()->GetWorldCamera(0);
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(world, nullptr);
  const float base = world->gameObject().GetComponent<WorldCameraFit>()->baseFieldOfView;
  EXPECT_FLOAT_EQ(world->fieldOfView, base) << "the design screen";
  struct Case {
    int width, height;
    float nativeHeight;
  };
  const Case cases[] = {{1080, 2340, 1624.0f}, {1170, 2532, 1624.0f}, {1536, 2048, 1334.0f}, {1200, 1200, 1334.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    manager->SetInit(c.width, c.height, ui, true);
    Run(1);
    EXPECT_NEAR(manager->GetNativeHeight(), c.nativeHeight, 1.0f);
    EXPECT_NEAR(world->fieldOfView, base + (manager->GetNativeHeight() - 1334.0f) / 23.055f, 0.001f);
    const eng::Rect& r = manager->GetGlobalRect();
    EXPECT_EQ(world->rect.x, r.x);
    EXPECT_EQ(world->rect.width, r.width);
    EXPECT_EQ(world->rect.height, r.height);
  }
  // Bars: the world camera draws inside them too.
  manager->SetInit(1200, 1200, ui, false);
  Run(1);
  EXPECT_NEAR(world->rect.x, 0.125f, 0.001f);
  EXPECT_NEAR(world->rect.width, 0.75f, 0.001f);
}

}  // namespace
