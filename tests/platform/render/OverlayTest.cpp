/*
 * Checks the overlay in two ways: the canvas scale factor as plain arithmetic, and an image
 * carried through engine steps into draw counts and vertices. The null renderer stands in for a
 * window in the second case. Changes to the image are followed by another step before the
 * renderer's results are read again.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/OverlayCanvas.h"
#include "platform/render/OverlayImage.h"

namespace {

TEST(OverlayTest, TheScaleFactorFollowsTheScreenAsTheCanvasAsks) {
  eng::Engine engine;
  auto& canvas = engine.CreateObject("Canvas").AddComponent<eng::render::OverlayCanvas>();
  using Mode = eng::render::OverlayCanvas::ScreenMatch;
  canvas.scaleMode = eng::render::OverlayCanvas::ScaleMode::ScaleWithScreenSize;
  canvas.referenceResolution = {750, 1334};
  struct Case {
    Mode mode;
    float match;
    glm::vec2 screen;
    float factor;
  };
  // At 1500 x 1334 the width ratio is 2 and the height ratio 1, so Expand takes the smaller and
  // Shrink the larger. At 1500 x 667 the ratios are 2 and 0.5; halfway gives 1, their geometric
  // mean, where a plain average would give 1.25.
  for (const Case& c : {Case{Mode::Expand, 0, {1500, 1334}, 1.0f}, Case{Mode::Shrink, 0, {1500, 1334}, 2.0f},
                        Case{Mode::MatchWidthOrHeight, 0, {1500, 1334}, 2.0f},
                        Case{Mode::MatchWidthOrHeight, 1, {1500, 1334}, 1.0f},
                        Case{Mode::MatchWidthOrHeight, 0.5f, {1500, 667}, 1.0f}}) {
    canvas.screenMatch = c.mode;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.ComputeScaleFactor(c.screen), c.factor, 1e-5f);
  }
}

TEST(OverlayTest, AFullScreenPictureCoversTheScreenAndItsScaleGrowsItAroundThePivot) {
  eng::Engine engine;
  auto& r = engine.AddService<eng::render::NullRenderer>(300, 600);
  r.buildFrames = true;
  auto& canvasObj = engine.CreateObject("Canvas");
  canvasObj.AddComponent<eng::render::OverlayCanvas>().sortingOrder = 999;
  auto& imageObj = engine.CreateObject("Transition Image", &canvasObj);
  auto& image = imageObj.AddComponent<eng::render::OverlayImage>();
  image.anchorMin = {0, 0};
  image.anchorMax = {1, 1};
  image.sizeDelta = {0, 0};
  image.SetColor({0, 0, 0, 1});
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(r.lastStats().drawCalls, 1);
  const auto rect = image.ComputeRect({300, 600});
  EXPECT_EQ(glm::vec4(rect.x, rect.y, rect.width, rect.height), glm::vec4(0, 0, 300, 600));
  imageObj.transform().SetLocalScale({2, 2, 1});
  image.type = eng::render::OverlayImage::Type::Filled;
  image.fill = {eng::render::FillMethod::Radial90, 0, 1.0f, true};
  engine.Step(1.0f / 60.0f);
  // The bounds start inside out so that the first vertex replaces both.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const auto& v : r.builder().overlay().vertices()) {
    lo = glm::min(lo, glm::vec2(v.position));
    hi = glm::max(hi, glm::vec2(v.position));
  }
  // Doubling 300 x 600 around its centre (150, 300) adds 150 at each side and 300 at top and
  // bottom. A full radial fill must still reach these corners.
  EXPECT_EQ(lo, glm::vec2(-150, -300));
  EXPECT_EQ(hi, glm::vec2(450, 900));
  image.SetFillAmount(0.0f);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(r.lastStats().quads, 0);
}

}  // namespace
