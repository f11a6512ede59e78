// The virtual stick and action button, driven through the real frame loop by
// scripted touches (world units are screen pixels in this scene).
#include <gtest/gtest.h>

#include <string>

#include "input/ControllerManager.h"
#include "TouchScene.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using eng::input::TouchScript;
using touch_test::TouchScene;

// Runs the controller's step after the touch snapshot and before the reader.
struct ControllerDriver : eng::Component {
  int ExecutionOrder() const override { return -500; }
  // The step is reached through Instance(), so the scene must already hold a ControllerManager
  // when the first frame runs.
  void Update() override { ControllerManager::Instance()->UpdateMethod(); }
};

// Builds a controller for player 0 with a root, a back and a knob, nested in that order. The raw
// pointers are borrowed: the engine creates the objects and keeps them.
class ControllerScene : public TouchScene {
 protected:
  void SetUp() override {
    TouchScene::SetUp();
    // The setting lives in PlayerPrefs and outlasts a test. It is deleted before the controller is
    // built, so that each test starts from the default, and again in TearDown, so that a stored
    // value does not reach the next suite.
    eng::prefs::PlayerPrefs::DeleteKey(ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK);
    engine.BeginConstruction();
    eng::GameObject& obj = engine.CreateObject("Controller");
    pad = &obj.AddComponent<ControllerManager>();
    obj.AddComponent<ControllerDriver>();
    root = &engine.CreateObject("StickRoot");
    back = &engine.CreateObject("Back", root);
    knob = &engine.CreateObject("Knob", back);
    // The knob starts off centre, so the positions read later are ones the controller wrote and
    // not the scene's own.
    knob->transform().SetLocalPosition({7, 7, -1});
    engine.EndConstruction();
    pad->rootObj = root->SelfRef();
    pad->stickObj[0].back = back->SelfRef();
    pad->stickObj[0].stick = knob->SelfRef();
  }
  void TearDown() override {
    eng::prefs::PlayerPrefs::DeleteKey(ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK);
    TouchScene::TearDown();
  }
  ControllerManager* pad = nullptr;
  eng::GameObject* root = nullptr;
  eng::GameObject* back = nullptr;
  eng::GameObject* knob = nullptr;
};

// Each offset is measured from the down point (100, 600), and strength is that distance over 85,
// held at 1. Ten units give 10 / 85, about 0.118. In frame 5 the offset is (60, 80), length 100,
// so the direction is (0.6, 0.8) and the knob stops at 85 times that, (51, 68). Screen y comes out
// as z in the move direction, with y left at zero.
TEST_F(ControllerScene, TheStickWakesAtTenUnitsAndIsFullAtEightyFive) {
  TouchScript s;
  s.Down(2, 0, {100, 600}).Move(3, 0, {109, 600}).Move(4, 0, {110, 600}).Move(5, 0, {160, 680}).Move(6, 0, {300, 600});
  Play(s, 6, [&](TouchManager&, int frame) {
    if (frame == 3) {
      EXPECT_FALSE(pad->IsMove(0)) << "9 units is inside the dead zone";
      EXPECT_EQ(pad->GetMoveLength(0), 0.0f);
    }
    if (frame == 4) {
      ASSERT_TRUE(pad->IsMove(0));
      EXPECT_NEAR(pad->GetMoveLength(0), 10.0f / 85.0f, 1e-5f);
      EXPECT_NEAR(pad->GetMoveDir(0).x, 1.0f, 1e-5f);
    }
    if (frame == 5) {  // 100 units up and to the right: full strength, knob on its rim
      EXPECT_FLOAT_EQ(pad->GetMoveLength(0), 1.0f);
      const glm::vec3 dir = pad->GetMoveDir(0);
      EXPECT_NEAR(dir.x, 0.6f, 1e-5f);
      EXPECT_EQ(dir.y, 0.0f);
      EXPECT_NEAR(dir.z, 0.8f, 1e-5f);
      EXPECT_NEAR(knob->transform().localPosition().x, 51.0f, 1e-3f);
      EXPECT_NEAR(knob->transform().localPosition().y, 68.0f, 1e-3f);
    }
    if (frame == 6) {
      EXPECT_NEAR(knob->transform().localPosition().x, 85.0f, 1e-3f);
    }
  });
}

// The four touches start at frames 2, 12, 22 and 32, far enough apart not to mix. For each, five
// frames are recorded: down, move, up and two idle ones. A tap therefore shows as a single T in
// the third place, in the release frame and not after it.
TEST_F(ControllerScene, ARightSideTouchIsATapOnlyUnderSeventyFiveUnits) {
  struct Case {
    float travel;
    bool tap;
  };
  const Case cases[] = {{40, true}, {74, true}, {75, false}, {80, false}};
  TouchScript s;
  for (int k = 0; k < 4; ++k) {
    const int at = 2 + 10 * k;
    s.Down(at, 0, {500, 600}).Move(at + 1, 0, {500 + cases[k].travel, 600}).Up(at + 2, 0);
  }
  std::string seen[4];
  Play(s, 40, [&](TouchManager&, int frame) {
    const int k = (frame - 2) / 10;
    // The test for frame 2 is needed because frame 1 gives -1 / 10, which C++ rounds to 0 and
    // would count for the first case. The bound on k keeps the index inside the array if more
    // frames are played.
    if (frame >= 2 && k < 4 && (frame - 2) % 10 < 5) seen[k] += pad->IsTap(0) ? 'T' : '-';
    EXPECT_FALSE(pad->IsMove(0));
  });
  for (int k = 0; k < 4; ++k) EXPECT_EQ(seen[k], cases[k].tap ? "--T--" : "-----") << cases[k].travel;
}

// The touch does not travel at all, so only the side it began on keeps it from being a tap. The
// flag gathers over the whole run, since a tap is reported for one frame.
TEST_F(ControllerScene, ALeftSideReleaseIsNeverATap) {
  TouchScript s;
  s.Tap(2, 0, {100, 600});
  bool tapped = false;
  Play(s, 5, [&](TouchManager&, int) { tapped |= pad->IsTap(0); });
  EXPECT_FALSE(tapped);
}

// The script goes on calling the stick's finger 1 after the other one lifts, while the controller
// sees it as finger 0. The slot stays touchData[1] and only its fingerNo changes. The down point
// must survive too: frame 6 is 40 units straight up from (100, 600), whereas measuring from the
// last place, (130, 600), would tilt the direction.
TEST_F(ControllerScene, LiftingTheFirstFingerRenumbersTheStickAndItCarriesOn) {
  TouchScript s;
  s.Down(2, 0, {600, 600});                                 // the button hand: finger 0
  s.Down(3, 1, {100, 600}).Move(4, 1, {130, 600});          // the stick hand: finger 1
  s.Up(5, 0);                                               // the button lifts
  s.Move(6, 1, {100, 640}).Move(7, 1, {100, 700}).Up(8, 1);  // the stick goes on as finger 0
  Play(s, 9, [&](TouchManager&, int frame) {
    const ControllerData& d = pad->GetTouchData(0);
    if (frame == 4) {
      ASSERT_EQ(d.isMove, 1);
      EXPECT_EQ(d.touchData[1].fingerNo, 1);
    }
    if (frame == 5) {
      EXPECT_TRUE(pad->IsTap(0));
      EXPECT_EQ(d.touchData[1].fingerNo, 0) << "the platform moved the stick's finger down a place";
    }
    if (frame == 6 || frame == 7) {
      ASSERT_TRUE(pad->IsMove(0)) << frame;
      EXPECT_NEAR(pad->GetMoveDir(0).z, 1.0f, 1e-5f);
      EXPECT_NEAR(pad->GetMoveLength(0), frame == 6 ? 40.0f / 85.0f : 1.0f, 1e-5f);
    }
    if (frame == 9) {
      EXPECT_FALSE(pad->IsMove(0));
    }
  });
}

// Fingers 0 and 1 fill the two slots in the frame all three go down. The recorded frames are 4, 5
// and 6: the slotless finger lifts first and gives nothing, then the button finger lifts and gives
// the T.
TEST_F(ControllerScene, TwoSlotsHoldAStickAndAButtonAndAThirdFingerFindsNone) {
  TouchScript s;
  s.Down(2, 0, {100, 600}).Down(2, 1, {600, 600}).Down(2, 2, {620, 300});
  s.Move(3, 0, {100, 500}).Up(4, 2, {620, 300}).Up(5, 1, {600, 600});
  std::string taps;
  Play(s, 6, [&](TouchManager&, int frame) {
    const ControllerData& d = pad->GetTouchData(0);
    if (frame == 2) {
      EXPECT_TRUE(d.touchData[0].isTouch && d.touchData[1].isTouch);
      EXPECT_EQ(d.touchData[0].fingerNo, 0);
      EXPECT_EQ(d.touchData[1].fingerNo, 1);
    }
    if (frame == 3) {
      EXPECT_TRUE(pad->IsMove(0));
    }
    if (frame >= 4) taps += pad->IsTap(0) ? 'T' : '-';
  });
  EXPECT_EQ(taps, "-T-") << "the third finger held no slot, so its release is no tap";
}

// The area spans 500 to 700 on both axes. The first touch starts at x 100, enters the area in
// frame 4 and lifts there, yet shows neither move nor tap, because the down point decides.
// Recording starts at frame 2, so the T in eighth place is frame 9, the release of the second
// touch.
TEST_F(ControllerScene, ATouchBegunOutsideTheTouchAreaIsIgnoredForItsWholeLife) {
  engine.BeginConstruction();
  eng::GameObject& area = engine.CreateObject("Area");
  area.transform().SetPosition({600, 600, 0});
  area.AddComponent<eng::BoxCollider>(glm::vec3(200, 200, 10));
  engine.EndConstruction();
  pad->touchArea = area.SelfRef();
  TouchScript s;
  s.Down(2, 0, {100, 600}).Move(3, 0, {200, 600}).Move(4, 0, {600, 600}).Up(5, 0);  // outside, then into the area
  s.Down(8, 0, {600, 600}).Up(9, 0);                                                // inside
  std::string seen;
  Play(s, 10, [&](TouchManager&, int frame) {
    if (frame >= 2) seen += pad->IsMove(0) ? 'M' : pad->IsTap(0) ? 'T' : '-';
  });
  EXPECT_EQ(seen, "-------T-");
}

// The setter writes the preference at once, but the root object changes only when the controller
// next runs, which is why it is still active between the two plays.
TEST_F(ControllerScene, TheStoredSwitchShowsAndHidesTheGraphicsAtTheNextStep) {
  EXPECT_TRUE(ControllerManager::IsShowVirtualStick()) << "shown on a fresh store";
  Play(TouchScript{}, 1);
  EXPECT_TRUE(root->activeSelf());
  ControllerManager::SetShowVirtualStick(false);
  EXPECT_EQ(eng::prefs::PlayerPrefs::GetInt("PREF_IS_SHOW_VIRTUAL_STICK", -1), 0);
  EXPECT_TRUE(root->activeSelf());
  Play(TouchScript{}, 1);
  EXPECT_FALSE(root->activeSelf());
  eng::prefs::PlayerPrefs::SetInt("PREF_IS_SHOW_VIRTUAL_STICK", 2);  // only 1 is on
  EXPECT_FALSE(ControllerManager::IsShowVirtualStick());
}

// Each number here is past either end of the player range, and the getters answer with false or
// zero instead of indexing with it.
TEST_F(ControllerScene, APlayerOutOfRangeReadsAsIdle) {
  EXPECT_FALSE(pad->IsMove(3));
  EXPECT_EQ(pad->GetMoveDir(-1), glm::vec3(0.0f));
  EXPECT_EQ(pad->GetTapTime(7), 0.0f);
  pad->ResetTouchData(9, true);  // logs and does nothing
}

}  // namespace
