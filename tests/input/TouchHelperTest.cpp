/*
 * Checks the helper that sorts touches into the top and bottom half of the screen and spots double
 * taps. Each test plays a touch script through the frame loop and asks the helper in the callback
 * of each frame, since down, up and double-tap reports last one frame. The game mode and the pause
 * level are set globally and change what the helper answers. Script frames follow the engine's
 * clock, which runs on from one play to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "TouchScene.h"

namespace touch_test {
namespace {

using eng::input::TouchScript;

// The two points share x, so only the height tells them apart, and y grows upwards.
constexpr glm::vec2 kTop{375, 1000}, kBottom{375, 300};

TEST_F(TouchScene, HalvesFollowWhereTheTouchWentDownUnlessPlaying) {
  struct Seen {
    bool top, bottom;
  };
  std::vector<Seen> downs;
  TouchScript s;
  s.Tap(2, 0, kBottom).Tap(5, 1, kTop);
  Play(s, 6, [&](TouchManager&, int frame) {
    if (frame == 2 || frame == 5) downs.push_back({helper->CheckTouchDown(TouchHelper::TOP), helper->CheckTouchDown(TouchHelper::BOTTOM)});
  });
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_FALSE(downs[0].top);
  EXPECT_TRUE(downs[0].bottom);
  EXPECT_TRUE(downs[1].top);
  EXPECT_FALSE(downs[1].bottom);

  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MAIN);
  bool topInPlay = false;
  TouchScript again;
  // The first play has already moved the clock to frame 6, so this tap is placed on the next frame
  // to come. One frame is played, enough for the down but not the release.
  again.Tap(engine.clock().frameCount() + 1, 0, kBottom);
  Play(again, 1, [&](TouchManager&, int) { topInPlay = helper->CheckTouchDown(TouchHelper::TOP); });
  EXPECT_TRUE(topInPlay) << "in play the whole screen counts for either half";
}

TEST_F(TouchScene, AReleaseCountsForTheHalfItWentDownIn) {
  std::string ups;
  TouchScript s;
  s.Drag(2, 0, kTop, kBottom, 4);  // up in frame 7, over the bottom half
  Play(s, 8, [&](TouchManager&, int) {
    if (helper->CheckTouchUp(TouchHelper::TOP)) ups += 'T';
    if (helper->CheckTouchUp(TouchHelper::BOTTOM)) ups += 'B';
  });
  EXPECT_EQ(ups, "T");
}

TEST_F(TouchScene, ThePositionOfAHalfIsItsFirstTouchInScreenPixels) {
  TouchScript s;
  s.Down(2, 0, kTop).Down(2, 1, kBottom);
  Play(s, 2);
  // Finger 1 is the one in the bottom half, so the lookup goes by half and not by finger number.
  EXPECT_EQ(helper->GetTouchPos(TouchHelper::BOTTOM), glm::vec3(kBottom, 0));
  EXPECT_EQ(helper->GetTouchPos(TouchHelper::TOP), glm::vec3(kTop, 0));
  EXPECT_EQ(helper->GetTouchCount(), 2);
  EXPECT_TRUE(helper->IsTouchInput());
}

TEST_F(TouchScene, NothingCountsWhileTheGameIsPaused) {
  StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
  bool helped = false, seen = false;
  TouchScript s;
  // The last two taps are 6 frames apart, about 0.1 s, and follow an early tap that opens the
  // first window. Unpaused they would be a double tap, so the silence is due to the pause.
  s.Tap(2, 0, kTop).Tap(30, 0, kTop).Tap(36, 0, kTop);
  Play(s, 40, [&](TouchManager& t, int) {
    helped = helped || helper->CheckTouchDown(TouchHelper::TOP) || helper->CheckTouchUp(TouchHelper::TOP) ||
             helper->CheckDoubleTouch(TouchHelper::TOP);
    seen = seen || t.CheckTouchDown();
  });
  EXPECT_FALSE(helped);
  EXPECT_TRUE(seen) << "the snapshot itself goes on";
}

// Two taps on the top half some frames apart, after a first window since the
// helper's creation has closed.
struct DoubleTapCase {
  int framesApart;
  bool doubleTap;
};

void PrintTo(const DoubleTapCase& c, std::ostream* os) { *os << c.framesApart << " frames apart"; }

class DoubleTap : public TouchScene, public ::testing::WithParamInterface<DoubleTapCase> {};

// With a gap of 9 the taps go down in frames 30 and 39. Play runs 20 frames past the second one to
// catch a late or repeated report.
TEST_P(DoubleTap, IsReportedOnceWhenTheSecondTapComesInTime) {
  TouchScript s;
  s.Tap(2, 0, kTop);  // opens the first window, which closes without a double tap
  const int first = 30, second = first + GetParam().framesApart;
  s.Tap(first, 0, kTop).Tap(second, 0, kTop);
  int reports = 0, reportFrame = 0;
  Play(s, second + 20, [&](TouchManager&, int frame) {
    if (helper->CheckDoubleTouch(TouchHelper::TOP)) {
      ++reports;
      reportFrame = frame;
    }
    EXPECT_FALSE(helper->CheckDoubleTouch(TouchHelper::BOTTOM));
  });
  EXPECT_EQ(reports, GetParam().doubleTap ? 1 : 0);
  if (GetParam().doubleTap) {
    EXPECT_EQ(reportFrame, second) << "readers see it in the frame of the second tap";
  }
}

// The limit lies between 0.15 and 0.25 s. Two frames is the closest pair for one finger, as a tap
// takes one frame down and one up: down 30, up 31, down again 32.
INSTANTIATE_TEST_SUITE_P(Gaps, DoubleTap,
                         ::testing::Values(DoubleTapCase{9, true},     // 0.15 s
                                           DoubleTapCase{15, false},   // 0.25 s
                                           DoubleTapCase{2, true}));

// The gap is the same 2 frames that count as a double tap above. Only the missing earlier window
// makes the difference.
TEST_F(TouchScene, TheFirstWindowAfterCreationNeverMakesADoubleTap) {
  TouchScript s;
  s.Tap(2, 0, kTop).Tap(4, 0, kTop);
  int reports = 0;
  Play(s, 10, [&](TouchManager&, int) { reports += helper->CheckDoubleTouch(TouchHelper::TOP); });
  EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace touch_test
