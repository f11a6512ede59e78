#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/NullRenderer.h"
#include "platform/toolkit/PixelPerfectCamera.h"

namespace {

// The pixel-perfect camera shows its whole native area in its viewport, with
// square units, whatever the screen: its corners land on the viewport's.
TEST(PixelPerfectCameraTest, TheNativeAreaFitsTheViewportOnEveryScreen) {
  struct Case {
    int sw, sh;
    glm::vec2 native;
    eng::Rect viewport;
  };
  const Case cases[] = {{750, 1334, {750, 1334}, {0, 0, 1, 1}},
                        {1080, 2340, {750, 1334}, {0, 0.0895f, 1, 0.821f}},
                        {1080, 2340, {750, 1624}, {0, 0, 1, 1}},
                        {1200, 1200, {1000, 1334}, {0.125f, 0, 0.75f, 1}}};
  for (const Case& c : cases) {
    eng::Engine engine;
    engine.AddService<eng::render::NullRenderer>(c.sw, c.sh);
    engine.Step(1.0f / 60.0f);
    auto& o = engine.CreateObject("Camera2D");
    o.transform().SetPosition({0, 0, -10});
    auto& ppc = o.AddComponent<eng::render::PixelPerfectCamera>();
    ppc.SetNativeResolution(c.native.x, c.native.y);
    ppc.SetViewport(c.viewport);
    eng::Camera& cam = *ppc.camera();
    EXPECT_TRUE(cam.orthographic);
    const eng::Rect px = cam.pixelRect();
    const float scale = std::min(px.width / c.native.x, px.height / c.native.y);
    const glm::vec3 corner = cam.WorldToScreenPoint({c.native.x / 2, c.native.y / 2, 0});
    const glm::vec3 centre = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(corner.x - centre.x, c.native.x / 2 * scale, 0.01f) << c.sw << "x" << c.sh;
    EXPECT_NEAR(corner.y - centre.y, c.native.y / 2 * scale, 0.01f) << c.sw << "x" << c.sh;
    EXPECT_NEAR(ppc.PixelsPerUnit(), scale, 1e-4f);
    // And back: a screen point is the world point under it.
    const glm::vec3 back = cam.ScreenToWorldPoint({corner.x, corner.y, 10.0f});
    EXPECT_NEAR(back.x, c.native.x / 2, 0.05f);
    EXPECT_NEAR(back.y, c.native.y / 2, 0.05f);
  }
}

TEST(PixelPerfectCameraTest, ItFollowsTheScreenWhenTheWindowChangesSize) {
  eng::Engine engine;
  auto& r = engine.AddService<eng::render::NullRenderer>(750, 1334);
  auto& o = engine.CreateObject("Camera2D");
  auto& ppc = o.AddComponent<eng::render::PixelPerfectCamera>();
  engine.Step(1.0f / 60.0f);
  EXPECT_NEAR(ppc.camera()->orthographicSize, 667.0f, 1e-3f);
  r.SetScreenSize(1500, 1334);  // twice as wide: the view widens, its height stays
  engine.Step(1.0f / 60.0f);
  EXPECT_NEAR(ppc.camera()->orthographicSize, 667.0f, 1e-3f);
  EXPECT_NEAR(ppc.camera()->aspect(), 1500.0f / 1334.0f, 1e-4f);
  r.SetScreenSize(750, 2668);  // twice as tall: units stay square, the view grows taller
  engine.Step(1.0f / 60.0f);
  EXPECT_NEAR(ppc.camera()->orthographicSize, 1334.0f, 1e-3f);
}

}  // namespace
