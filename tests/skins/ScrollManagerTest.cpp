// The scroll view in the real frame loop, driven by scripted touches: the
// view stands at the middle of the screen with a touch area of 600 x 400, its
// content (the scroll object) a child at local x 0 scrolling LEFT to -200.
#include <gtest/gtest.h>

#include <cmath>

#include "SkinTestScene.h"
#include "skins/ScrollBarManager.h"
#include "skins/ScrollManager.h"

namespace {

using eng::input::TouchScript;

class ScrollTest : public skin_test::SkinTestScene {
 protected:
  void SetUp() override {
    SkinTestScene::SetUp();
    ScrollManager::SetAllDisableFlg(false);
  }
  void TearDown() override {
    ScrollManager::SetAllDisableFlg(false);
    SkinTestScene::TearDown();
  }
  // Builds the view; `anchors` empty: none. `vertical` other than NONE makes
  // a list that scrolls that way (end at `end` on y) instead of to the left.
  ScrollManager& MakeView(std::vector<glm::vec3> anchors = {}, float end = -200.0f,
                          SCROLL_TYPE vertical = SCROLL_TYPE::NONE) {
    engine.BeginConstruction();
    auto& viewObj = engine.CreateObject("View");
    viewObj.transform().SetPosition({375, 667, 0});
    auto& content = engine.CreateObject("Content", &viewObj);
    view = &viewObj.AddComponent<ScrollManager>();
    if (vertical != SCROLL_TYPE::NONE) {
      view->scrollTypeVertical = vertical;
      view->scrollTypeHorizon = SCROLL_TYPE::NONE;
      view->effectiveNeedLength = {0.0f, 10.0f};
      view->scrollOverLength = {0.0f, 10.0f, 0.0f};
    }
    view->scrollObj = content.SelfRef();
    view->scrollTourchArea = ScrollTourchArea(200, -200, -300, 300);
    view->autoScrollAnchor = std::move(anchors);
    engine.EndConstruction();
    Run(1);  // its first frame sets the range
    if (view->autoScrollAnchor.empty()) {
      if (vertical == SCROLL_TYPE::NONE) view->SetEndAnchorPos(end, 0, 0);
      else view->SetEndAnchorPos(0, end, 0);
    }
    return *view;
  }
  float X() const { return view->GetScrollObj()->localPosition().x; }
  float Y() const { return view->GetScrollObj()->localPosition().y; }
  // A drag of finger 0 from screen point `from` by `by`, `frames` frames of movement.
  void Drag(glm::vec2 from, glm::vec2 by, int frames) {
    TouchScript s;
    s.Drag(NextFrame(), 0, from, from + by, frames);
    SetScript(s);
  }
  int RunUntilSettled(int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      Run(1);
      if (!view->IsScrollFlg() && !view->IsGliding()) return i;
    }
    return -1;
  }
  ScrollManager* view = nullptr;
};

TEST_F(ScrollTest, MinimumTravelMakesADragAnythingShorterIsATap) {
  MakeView();
  // Start the content in the middle, so either way it has room.
  view->MovePos(-100.0f, 0.0f, 0.0f);
  struct Case {
    glm::vec2 from, by;
    bool scrolls;
  };
  for (const Case& c : {Case{{375, 667}, {-9, 0}, false}, Case{{375, 667}, {-10, 0}, true},
                        Case{{375, 667}, {0, -150}, false},  // vertical alone never
                        Case{{720, 667}, {-200, 0}, false}}) {  // down outside the area
    view->MovePos(-100.0f, 0.0f, 0.0f);
    Drag(c.from, c.by, 1);
    bool scrolled = false;
    for (int i = 0; i < 3; ++i) {
      Run(1);
      scrolled = scrolled || view->IsScrollFlg();
    }
    EXPECT_EQ(scrolled, c.scrolls) << c.by.x << "," << c.by.y << " from " << c.from.x;
    if (!c.scrolls) {
      EXPECT_FLOAT_EQ(X(), -100.0f);
    }
    RunUntilSettled();
  }
}

TEST_F(ScrollTest, WhileDraggingTheContentMovesNineTenthsOfTheFinger) {
  MakeView();
  view->MovePos(-100.0f, 0.0f, 0.0f);
  // 20 to start, then 5 a frame.
  TouchScript s;
  const auto f = NextFrame();
  s.Down(f, 0, {375, 667}).Move(f + 1, 0, {355, 667});
  for (int i = 2; i < 8; ++i) s.Move(f + i, 0, {355.0f - 5.0f * static_cast<float>(i - 1), 667});
  SetScript(s);
  Run(3);  // down, the starting move, the first 5
  float before = X();
  for (int i = 0; i < 4; ++i) {
    Run(1);
    EXPECT_NEAR(X() - before, -4.5f, 1e-4f);
    before = X();
  }
}

TEST_F(ScrollTest, OverScrollStopsTenPastTheStartAndSpringsBackExactly) {
  MakeView();
  Drag({375, 667}, {30, 0}, 3);  // to the right: past the start of a LEFT list
  Run(4);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_TRUE(view->IsOverScroll(Bit(SCROLL_TYPE::LEFT)));
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_EQ(X(), 0.0f);  // exactly on the start
}

TEST_F(ScrollTest, AFlingKeepsGoingDecaysAndStopsAtTheEndWithSpringBack) {
  MakeView();
  // A quick flick: 40 a frame to the left, released while moving.
  TouchScript s;
  const auto f = NextFrame();
  s.Down(f, 0, {500, 667});
  for (int i = 1; i <= 3; ++i) s.Move(f + i, 0, {500.0f - 40.0f * static_cast<float>(i), 667});
  s.Up(f + 4, 0);
  SetScript(s);
  Run(5);  // through the release
  const float speedAtRelease = std::abs(view->velocity().x);
  ASSERT_GT(speedAtRelease, 3.0f);
  // Coasting: each frame the speed is 0.9 of the last.
  Run(1);
  EXPECT_NEAR(std::abs(view->velocity().x), speedAtRelease * 0.9f, 1e-3f);
  // It reaches the end, over-scrolls at most 10, and springs back onto it.
  float leftmost = X();
  for (int i = 0; i < 600 && (view->IsScrollFlg() || view->IsGliding()); ++i) {
    Run(1);
    leftmost = std::min(leftmost, X());
  }
  EXPECT_GE(leftmost, -210.0f);
  EXPECT_LT(leftmost, -200.0f);
  EXPECT_EQ(X(), -200.0f);
}

TEST_F(ScrollTest, ASlowReleaseComesToRestWhereItIs) {
  MakeView();
  view->MovePos(-100.0f, 0.0f, 0.0f);
  Drag({375, 667}, {-40, 0}, 20);  // 2 a frame: below the glide speed
  Run(22);
  ASSERT_GT(RunUntilSettled(), 0);
  // Scrolling starts after 10 of travel; the other 30 move it 0.9 each.
  EXPECT_NEAR(X(), -100.0f - 0.9f * 30.0f, 5.0f);
  EXPECT_FALSE(view->IsGliding());
}

TEST_F(ScrollTest, SnappingStepsToTheNextAnchorPastTheNeedLengthAndLandsExactly) {
  struct Case {
    float pull;  // how far left of the touch-down anchor the release leaves it
    int anchor;
  };
  for (const Case c : {Case{12.0f, 1}, Case{8.0f, 0}}) {
    MakeView({{0, 0, 0}, {-100, 0, 0}, {-200, 0, 0}});
    // Slow enough to release at rest: 1 unit a frame after the start.
    TouchScript s;
    const auto f = NextFrame();
    const float move = c.pull / 0.9f;  // the content follows 0.9 of the finger
    s.Down(f, 0, {375, 667}).Move(f + 1, 0, {375.0f - move, 667}).Up(f + 3, 0);
    SetScript(s);
    Run(4);
    ASSERT_GT(RunUntilSettled(), 0) << c.pull;
    EXPECT_EQ(X(), -100.0f * static_cast<float>(c.anchor)) << c.pull;
    EXPECT_EQ(view->GetNowAnchorNo(), c.anchor);
    engine.Destroy(&view->gameObject());
    Run(1);
  }
}

TEST_F(ScrollTest, ForcingMoveToAMissingAnchorLogsAndGoesToTheLast) {
  MakeView({{0, 0, 0}, {-100, 0, 0}, {-200, 0, 0}});
  view->ForcingMove(5);
  EXPECT_TRUE(eng::Log::Contains("アンカーがありません", eng::LogLevel::Error));
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_EQ(X(), -200.0f);
  view->MovePos(-1);
  EXPECT_EQ(X(), 0.0f);
}

TEST_F(ScrollTest, ScrollMoveCountsFromFiftyUnits) {
  MakeView();
  view->MovePos(-49.0f, 0.0f, 0.0f);
  EXPECT_FALSE(view->IsScrollMove());
  view->MovePos(-50.0f, 0.0f, 0.0f);
  EXPECT_TRUE(view->IsScrollMove());
  EXPECT_FLOAT_EQ(view->GetScrollLength(), 50.0f);
}

TEST_F(ScrollTest, PercentagesFollowTheAxisType) {
  MakeView({}, -100.0f);
  view->SetScrollPosPer(SCROLL_DIR::HORIZONTAL, 0.5f);
  EXPECT_FLOAT_EQ(X(), -50.0f);
  EXPECT_FLOAT_EQ(view->GetNowScrollPer(SCROLL_DIR::HORIZONTAL, SCROLL_TYPE::LEFT), 0.5f);
  // The other axes do not scroll: asking for them changes nothing.
  view->SetScrollPosPer(SCROLL_DIR::VERTIVAL, 0.5f);
  EXPECT_FLOAT_EQ(view->GetScrollObj()->localPosition().y, 0.0f);
  // Strict range: MovePos never over-scrolls.
  view->MovePos(30.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  view->MovePos(-300.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(X(), -100.0f);
}

TEST_F(ScrollTest, AListGoingDownOverScrollsTenPastItsEndWhileHeld) {
  MakeView({}, -200.0f, SCROLL_TYPE::DOWN);
  // The finger pulls up (the list runs the other way), far past the end, and holds.
  TouchScript s;
  const auto f = NextFrame();
  s.Down(f, 0, {375, 667});
  for (int i = 1; i <= 20; ++i) s.Move(f + i, 0, {375.0f, 667.0f + 15.0f * static_cast<float>(i)});
  s.Up(f + 30, 0);
  SetScript(s);
  Run(25);
  EXPECT_FLOAT_EQ(Y(), -210.0f);
  EXPECT_TRUE(view->IsOverScroll(Bit(SCROLL_TYPE::UP)));
  Run(6);
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_EQ(Y(), -200.0f);
}

TEST_F(ScrollTest, AListGoingUpCountsItsProgressUpwards) {
  MakeView({}, 100.0f, SCROLL_TYPE::UP);
  view->SetScrollPosPer(SCROLL_DIR::VERTIVAL, 0.25f);
  EXPECT_FLOAT_EQ(Y(), 25.0f);
  EXPECT_FLOAT_EQ(view->GetNowScrollPer(SCROLL_DIR::VERTIVAL, SCROLL_TYPE::UP), 0.25f);
  EXPECT_FLOAT_EQ(view->GetNowScrollPer(SCROLL_DIR::VERTIVAL, SCROLL_TYPE::DOWN), -0.25f);
}

TEST_F(ScrollTest, HalfwayBetweenTwoAnchorsTheLaterOneIsNearest) {
  MakeView({{0, 0, 0}, {-100, 0, 0}, {-200, 0, 0}});
  view->MovePos(-50.0f, 0.0f, 0.0f);
  Run(1);
  EXPECT_EQ(view->GetNowAnchorNo(), 1);
  view->MovePos(-49.0f, 0.0f, 0.0f);
  Run(1);
  EXPECT_EQ(view->GetNowAnchorNo(), 0);
}

TEST_F(ScrollTest, DisabledIgnoresTouchesButFinishesAGlide) {
  MakeView();
  view->ForcingMove(-150.0f, 0.0f, 0.0f);
  view->SetDisableFlg(true);
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_EQ(X(), -150.0f);
  Drag({375, 667}, {100, 0}, 5);
  Run(10);
  EXPECT_EQ(X(), -150.0f);
  view->SetDisableFlg(false);
  ScrollManager::SetAllDisableFlg(true);
  Drag({375, 667}, {100, 0}, 5);
  Run(10);
  EXPECT_EQ(X(), -150.0f);
}

TEST_F(ScrollTest, PausedLevelStopsTheGlideUnscaledTimeKeepsItGoing) {
  MakeView();
  view->ForcingMove(-150.0f, 0.0f, 0.0f);
  StateBaseClass::SetPauseFlg(PAUSE_LEVEL::ALL);  // also stops the game's time
  Run(30);
  EXPECT_EQ(X(), 0.0f);
  view->SetIsUnscaledDeltaTime(true);
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_EQ(X(), -150.0f);
}

// The bar: anchors at x 100 and 300 (world), the knob on it; the view scrolls
// LEFT from 0 to -200.
class ScrollBarTest : public ScrollTest {
 protected:
  void MakeBar() {
    engine.BeginConstruction();
    auto& barObj = engine.CreateObject("Bar");
    bar = &barObj.AddComponent<ScrollBarManager>();
    auto& start = engine.CreateObject("Start", &barObj);
    start.transform().SetPosition({100, 100, 0});
    auto& end = engine.CreateObject("End", &barObj);
    end.transform().SetPosition({300, 100, 0});
    auto& knob = engine.CreateObject("Knob", &barObj);
    auto& back = engine.CreateObject("Background", &barObj);
    back.transform().SetPosition({200, 100, 0});
    bar->scrollStartAnchor = start.SelfRef();
    bar->scrollEndAnchor = end.SelfRef();
    bar->knob = knob.SelfRef();
    bar->background = back.SelfRef();
    bar->knobSize = {30, 30};
    bar->backgroundSize = {220, 20};
    engine.EndConstruction();
    view->isScrollBar = true;
    view->scrollBarManager = bar->SelfRef<ScrollBarManager>();
    Run(1);
  }
  glm::vec3 Knob() const { return bar->knob.Get()->transform().position(); }
  ScrollBarManager* bar = nullptr;
};

TEST_F(ScrollBarTest, TheKnobFollowsTheView) {
  MakeView();
  MakeBar();
  view->MovePos(-50.0f, 0.0f, 0.0f);
  Run(1);
  EXPECT_FLOAT_EQ(Knob().x, 150.0f);
  EXPECT_FLOAT_EQ(bar->GetScrollValue(), 0.25f);
}

TEST_F(ScrollBarTest, ATapOnTheBarJumpsTheKnobAndTheViewFollows) {
  MakeView();
  MakeBar();
  TouchScript s;
  s.Tap(NextFrame(), 0, {250, 100});  // three quarters along the bar
  SetScript(s);
  Run(1);
  EXPECT_TRUE(bar->GetIsKnobTouch());
  EXPECT_FLOAT_EQ(Knob().x, 250.0f);
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_FLOAT_EQ(X(), -150.0f);
  EXPECT_FALSE(bar->GetIsKnobTouch());
  // A tap beyond the end keeps the knob on the bar.
  s = TouchScript();
  s.Tap(NextFrame(), 0, {309, 100});
  SetScript(s);
  Run(1);
  EXPECT_FLOAT_EQ(Knob().x, 300.0f);
  RunUntilSettled();
  EXPECT_FLOAT_EQ(X(), -200.0f);
}

TEST_F(ScrollBarTest, DraggingTheKnobScrollsAndSnapsToTheNearestAnchor) {
  MakeView({{0, 0, 0}, {-100, 0, 0}, {-200, 0, 0}});
  MakeBar();
  // Grab the knob at the start and slide it to 47.5 % of the bar.
  Drag({100, 100}, {95, 0}, 5);
  Run(6);
  EXPECT_TRUE(bar->GetIsKnobSlide());
  EXPECT_NEAR(X(), -95.0f, 1e-3f);
  Run(1);  // released
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_EQ(X(), -100.0f);
}

}  // namespace
