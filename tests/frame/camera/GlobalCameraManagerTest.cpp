/*
 * Checks how a screen size becomes a game size and a viewport, and how the main camera takes both
 * over. Tests either call SetInit with a size directly, or add CameraFitOnResize, change the null
 * renderer's size and step the engine. Fitting with bars may leave part of the screen uncovered,
 * while full-screen fitting enlarges the game size until the viewport is the whole screen. The
 * manager also keeps the game size from before the current fitting, so the order of the SetInit
 * calls in a test decides what the buffered values must be.
 */
#include <gtest/gtest.h>

#include "frame/camera/CameraFitOnResize.h"
#include "frame/camera/GlobalCameraManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/NullRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture for each test, so no fitting carries over between tests. The log
// is static and would carry over, so the constructor clears it before anything else runs.
class GlobalCameraManagerTest : public ::testing::Test {
 protected:
  GlobalCameraManagerTest() {
    eng::Log::Clear();
    renderer = &engine.AddService<eng::render::NullRenderer>(750, 1334);
    manager = &engine.CreateObject("GlobalCameraManager").AddComponent<GlobalCameraManager>();
    auto& cam = engine.CreateObject("Camera2D");
    cam.SetTag("MainCamera");
    camera2d = &cam.AddComponent<eng::render::PixelPerfectCamera>();
  }
  eng::Engine engine{1};
  eng::render::NullRenderer* renderer = nullptr;
  GlobalCameraManager* manager = nullptr;
  eng::render::PixelPerfectCamera* camera2d = nullptr;
};

// The expected viewports are written with four decimals, so an exact comparison would fail; half a
// thousandth absorbs that rounding.
void ExpectRect(const eng::Rect& r, const eng::Rect& want, const std::string& what) {
  EXPECT_NEAR(r.x, want.x, 5e-4f) << what;
  EXPECT_NEAR(r.y, want.y, 5e-4f) << what;
  EXPECT_NEAR(r.width, want.width, 5e-4f) << what;
  EXPECT_NEAR(r.height, want.height, 5e-4f) << what;
}

TEST_F(GlobalCameraManagerTest, TheScreenSizesGiveTheirNativeSizesAndViewports) {
  struct Case {
    int sw, sh;
    bool fullScreen;
    glm::vec2 native;
    eng::Rect viewport;
  };
  // With bars, 1080x2340 scales by 1080 / 750 = 1.44, so 1334 units cover 1920.96 pixels: 0.8209
  // of the height, with 0.0895 left over below and above. At 1200x1200 the width stops at 1000
  // units, and 1000 / 1334 = 0.7496.
  const Case cases[] = {
      {750, 1334, false, {750, 1334}, {0, 0, 1, 1}},
      {750, 1334, true, {750, 1334}, {0, 0, 1, 1}},
      {1080, 2340, false, {750, 1334}, {0, 0.0895f, 1, 0.8209f}},
      {1080, 2340, true, {750, 1624}, {0, 0, 1, 1}},
      {1200, 1200, false, {1000, 1334}, {0.1252f, 0, 0.7496f, 1}},
      {1200, 1200, true, {1334, 1334}, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.sw) + "x" + std::to_string(c.sh) + (c.fullScreen ? " full" : " bars");
    manager->SetInit(c.sw, c.sh, camera2d, c.fullScreen);
    EXPECT_EQ(manager->GetNativeWidth(), c.native.x) << what;
    EXPECT_EQ(manager->GetNativeHeight(), c.native.y) << what;
    EXPECT_EQ(manager->GameWidth(), c.native.x) << what;
    EXPECT_EQ(manager->GameHeight(), c.native.y) << what;
    ExpectRect(manager->GetGlobalRect(), c.viewport, what);
    // The main camera draws there.
    ExpectRect(camera2d->viewport(), c.viewport, what);
    // True for the square screen in both modes, because it is wider than 750:1334 and the view
    // fills its height.
    EXPECT_EQ(manager->IsVerticalFull(), c.sw == 1200) << what;
  }
}

TEST_F(GlobalCameraManagerTest, TheFullScreenFittingSaysWhatItChoseAndKeepsThePreviousSize) {
  manager->SetInit(750, 1334, camera2d, true);
  manager->SetInit(1080, 2340, camera2d, true);
  EXPECT_TRUE(eng::Log::Contains("mGameWidth = 750 : mGameHeight = 1624", eng::LogLevel::Info));
  // The buffered size is that of the first call, not of the fitting just made.
  EXPECT_EQ(manager->GameWidthBuf(), 750.0f);
  EXPECT_EQ(manager->GameHeightBuf(), 1334.0f);
  EXPECT_EQ(manager->ScreenWidth(), 1080);
  EXPECT_EQ(manager->ScreenHeight(), 2340);
  // Without this, the line logged by the full-screen call above would still be found and the check
  // below would fail.
  eng::Log::Clear();
  manager->SetInit(1080, 2340, camera2d, false);
  EXPECT_FALSE(eng::Log::Contains("mGameWidth"));
}

// A minimised window reports a zero size; fitting to it must not throw away the last good fitting.
TEST_F(GlobalCameraManagerTest, AZeroSizedScreenKeepsTheLastFittingWhole) {
  manager->SetInit(750, 1334, camera2d, false);
  // A second, different fitting makes the buffered width (750) differ from the current one (1000),
  // so a refused call that still shifted the values would show up.
  manager->SetInit(1200, 1200, camera2d, false);
  const eng::Rect rect = manager->GetGlobalRect();
  const struct {
    int w, h;
    bool fullScreen;
  } zeros[] = {{0, 0, false}, {0, 1334, true}, {750, 0, false}, {-5, 1334, true}};
  for (const auto& z : zeros) {
    const std::string what = std::to_string(z.w) + "x" + std::to_string(z.h);
    // Cleared on each pass so that the warning must come from this very call.
    eng::Log::Clear();
    manager->SetInit(z.w, z.h, camera2d, z.fullScreen);
    EXPECT_TRUE(eng::Log::Contains("no screen size to fit to", eng::LogLevel::Warning)) << what;
    ExpectRect(manager->GetGlobalRect(), rect, what);
    ExpectRect(camera2d->viewport(), rect, what);
    EXPECT_EQ(manager->GameWidth(), 1000.0f) << what;
    EXPECT_EQ(manager->GameWidthBuf(), 750.0f) << what;
    EXPECT_EQ(manager->GameHeightBuf(), 1334.0f) << what;
    EXPECT_EQ(manager->ScreenWidth(), 1200) << what;
    EXPECT_TRUE(manager->IsVerticalFull()) << what;
  }
  // Back to a real size: the fitting goes on from the kept one.
  manager->SetInit(750, 1334, camera2d, false);
  // The buffer takes 1000 from the last real fitting; the four refused sizes left no trace in it.
  EXPECT_EQ(manager->GameWidthBuf(), 1000.0f);
  EXPECT_EQ(manager->GameWidth(), 750.0f);
}

TEST_F(GlobalCameraManagerTest, AWindowMinimisedToZeroIsNotFittedAndIsFittedAgainWhenRestored) {
  camera2d->gameObject().AddComponent<CameraFitOnResize>();
  renderer->SetScreenSize(1080, 2340);
  engine.Step(kFrame);
  renderer->SetScreenSize(0, 0);
  engine.Step(kFrame);
  // Still the height fitted for 1080x2340, on the manager and on the camera alike.
  EXPECT_EQ(manager->GameHeight(), 1624.0f);
  EXPECT_EQ(camera2d->nativeHeight(), 1624.0f);
  renderer->SetScreenSize(750, 1334);
  engine.Step(kFrame);
  EXPECT_EQ(manager->GameHeight(), 1334.0f);
  EXPECT_EQ(manager->GameHeightBuf(), 1624.0f);
}

// The fitted values start at zero, while GetWidth, GetHeight and StandardResolution give the
// 750x1334 design size without needing a fitting.
TEST_F(GlobalCameraManagerTest, BeforeTheFirstFittingNothingIsSet) {
  const eng::Rect r = manager->GetGlobalRect();
  EXPECT_EQ(r.width, 0.0f);
  EXPECT_EQ(r.height, 0.0f);
  EXPECT_EQ(manager->GetNativeWidth(), 0.0f);
  EXPECT_TRUE(manager->IsPortrait());
  EXPECT_EQ(manager->GetWidth(), 750.0f);
  EXPECT_EQ(manager->GetHeight(), 1334.0f);
  EXPECT_EQ(manager->StandardResolution(), glm::vec2(750.0f, 1334.0f));
}

TEST_F(GlobalCameraManagerTest, OtherCamerasCopyTheViewportAndTheMainCameraComesInBothKinds) {
  // A square screen with bars gives a viewport narrower than the screen, so the copy is compared
  // against something other than the full 0, 0, 1, 1.
  manager->SetInit(1200, 1200, camera2d, false);
  auto& other = engine.CreateObject("UICamera").AddComponent<eng::Camera>();
  manager->SetCameraGlobalRect(&other);
  ExpectRect(other.rect, manager->GetGlobalRect(), "copied");
  EXPECT_EQ(manager->GetMainCamera<eng::render::PixelPerfectCamera>(), camera2d);
  EXPECT_EQ(manager->GetMainCamera<eng::Camera>(), camera2d->camera());
}

TEST_F(GlobalCameraManagerTest, TheCameraIsFittedAtStartAndAgainWhenTheWindowChangesSize) {
  camera2d->gameObject().AddComponent<CameraFitOnResize>();
  engine.Step(kFrame);
  EXPECT_EQ(manager->GameHeight(), 1334.0f);
  renderer->SetScreenSize(1080, 2340);
  // One step is enough: the size change is noticed and fitted within the same frame.
  engine.Step(kFrame);
  EXPECT_EQ(manager->GameHeight(), 1624.0f);
  EXPECT_EQ(camera2d->nativeHeight(), 1624.0f);
  // The whole taller view is visible: 812 units above and below the middle.
  EXPECT_NEAR(camera2d->camera()->orthographicSize, 812.0f, 0.5f);
}

}  // namespace
