// The knife through the real game: it turns to the swipe's direction, the
// point where the finger went down is pulled into the end area's x range
// while the point where it lifted is not, and the markers start inside their
// areas.
#include <cmath>

#include "CutFoodGameFixture.h"

namespace {

class CutFoodKnifeTest : public CutFoodGameFixture {
 protected:
  glm::vec3 Marker(const eng::Ref<eng::GameObject>& m) { return m.Get()->transform().localPosition(); }
};

// Swipes high on the screen, where no food is: the split fails, the knife still turns.
TEST_F(CutFoodKnifeTest, TheKnifeTurnsToTheSwipeAndOnlyTheDownPointIsClamped) {
  ASSERT_TRUE(EnterCutFood());
  CutFoodPlayer* knife = Knife();
  const float lo = knife->endPointLeftBottom.x, hi = knife->endPointRightTop.x;
  struct Case {
    const char* what;
    glm::vec2 down, up;
    float yaw;            // degrees about the knife's up axis
    float downX, upX;     // where the markers stand after the release
  };
  const Case cases[] = {
      {"straight up", {300.0f, 1000.0f}, {300.0f, 1250.0f}, 0.0f, 300.0f, 300.0f},
      {"straight to the right", {200.0f, 1200.0f}, {500.0f, 1200.0f}, 90.0f, 200.0f, 500.0f},
      {"straight down", {300.0f, 1250.0f}, {300.0f, 1000.0f}, 180.0f, 300.0f, 300.0f},
      {"down left of the end area", {lo - 60.0f, 1200.0f}, {lo + 200.0f, 1200.0f}, 90.0f, lo, lo + 200.0f},
      {"lifted right of the end area", {hi - 100.0f, 1200.0f}, {hi + 60.0f, 1200.0f}, 90.0f, hi - 100.0f, hi + 60.0f},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WaitForKnife()) << c.what;
    Swipe(c.down, c.up);
    ASSERT_TRUE(knife->IsCtrlWait) << c.what << ": the split sequence began";
    const glm::vec3 forward = knife->knifeAnchor.Get()->transform().forward();
    const float rad = glm::radians(c.yaw);
    EXPECT_NEAR(forward.x, std::sin(rad), 1e-3f) << c.what;
    EXPECT_NEAR(forward.z, std::cos(rad), 1e-3f) << c.what;
    EXPECT_NEAR(Marker(knife->endPoint).x, c.downX, 0.01f) << c.what;
    EXPECT_NEAR(Marker(knife->startPoint).x, c.upX, 0.01f) << c.what;
    EXPECT_TRUE(RunUntil([&] { return !knife->IsCtrlWait; }, 60) > 0) << c.what << ": a missed swipe withdraws";
    EXPECT_TRUE(knife->CheckControlState(CutFoodPlayer::ControlState::Control)) << c.what;
  }
}

TEST_F(CutFoodKnifeTest, TheMarkersStartInsideTheirAreas) {
  ASSERT_TRUE(EnterCutFood());
  CutFoodPlayer* knife = Knife();
  const glm::vec3 slb = knife->startPointLeftBottom, srt = knife->startPointRightTop;
  const glm::vec3 elb = knife->endPointLeftBottom, ert = knife->endPointRightTop;
  const float w = ert.x - elb.x;
  for (int i = 0; i < 200; ++i) {
    knife->SettingStartPointRandomPos();
    knife->SettingEndPointRandomPos();
    const glm::vec3 s = Marker(knife->startPoint), e = Marker(knife->endPoint);
    EXPECT_TRUE(s.x >= slb.x && s.x <= srt.x && s.y >= slb.y && s.y <= srt.y) << s.x << " " << s.y;
    EXPECT_TRUE(e.x >= elb.x + 0.125f * w - 1e-3f && e.x <= elb.x + 0.875f * w + 1e-3f) << "the end point keeps off the area's sides: " << e.x;
    EXPECT_TRUE(e.y >= elb.y && e.y <= ert.y) << e.y;
  }
  knife->SettingStartPointDefaultPos();
  knife->SettingEndPointDefaultPos();
  EXPECT_EQ(Marker(knife->startPoint), (slb + srt) * 0.5f);
  EXPECT_EQ(Marker(knife->endPoint), (elb + ert) * 0.5f);
}

}  // namespace
