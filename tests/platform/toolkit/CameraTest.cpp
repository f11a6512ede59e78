#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/engine/Camera.h"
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

// A perspective camera that keeps its width below the design's aspect scales
// the world with the screen's width on tall phones, as the 2-D layer fitted
// to the width does: a world point lands the same number of screen widths
// from the centre on every taller screen. On wider screens the height is kept.
TEST(PerspectiveCameraTest, KeepingTheWidthOnTallScreensMovesTheWorldWithTheWidth) {
  const float design = 750.0f / 1334.0f;
  const glm::vec3 point{1.2f, -2.0f, 10.0f};
  // Where the point lands on the design's own screen, in screen widths and
  // heights from the centre.
  auto place = [&](int sw, int sh, float keep) {
    eng::Engine engine;
    engine.AddService<eng::render::NullRenderer>(sw, sh);
    engine.Step(1.0f / 60.0f);
    auto& o = engine.CreateObject("Camera3D");
    auto& cam = o.AddComponent<eng::Camera>();
    cam.fieldOfView = 60.0f;
    cam.rect = {0, 0, 1, 1};
    cam.keepWidthBelowAspect = keep;
    const glm::vec3 s = cam.WorldToScreenPoint(point);
    // And back: the screen point is the world point under it.
    const glm::vec3 back = cam.ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::length(back - point), 0.0f, 1e-3f) << sw << "x" << sh;
    return glm::vec2((s.x - sw / 2.0f) / static_cast<float>(sw), (s.y - sh / 2.0f) / static_cast<float>(sw));
  };
  const glm::vec2 atDesign = place(750, 1334, design);
  EXPECT_NEAR(glm::length(atDesign - place(750, 1334, 0.0f)), 0.0f, 1e-5f) << "the design's screen changed";
  for (auto [sw, sh] : {std::pair{390, 844}, {412, 915}, {1080, 2340}, {750, 1600}}) {
    const glm::vec2 p = place(sw, sh, design);
    EXPECT_NEAR(p.x, atDesign.x, 1e-4f) << sw << "x" << sh;
    EXPECT_NEAR(p.y, atDesign.y, 1e-4f) << sw << "x" << sh;
    // Without it the world grows with the height and drifts outwards.
    EXPECT_GT(std::abs(place(sw, sh, 0.0f).x), std::abs(atDesign.x) * 1.1f) << sw << "x" << sh;
  }
  // A wider screen (a tablet on its side) keeps the vertical view.
  EXPECT_NEAR(glm::length(place(1200, 1200, design) - place(1200, 1200, 0.0f)), 0.0f, 1e-5f);
}
