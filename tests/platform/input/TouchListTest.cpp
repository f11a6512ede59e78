/*
 * Checks the touch list that components read, from scripted events to what Update sees. Play
 * installs a script as the input's source and steps the engine, and a watcher component keeps a
 * copy of the list in every frame. The tests then look back at those frames by number, using the
 * same count from 1 as the scripts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"

namespace {

using eng::input::Input;
using eng::input::ScriptedTouchSource;
using eng::input::Touch;
using eng::input::TouchPhase;
using eng::input::TouchScript;

constexpr float kFrame = 1.0f / 60.0f;

// What a component saw of the touch list in each frame's Update.
struct ListWatcher : eng::Component {
  // Copies the list, since it is read only after all frames have run and Input changes it from
  // frame to frame.
  void Update() override { frames.push_back(Input::Current()->touches()); }
  std::vector<std::vector<Touch>> frames;  // frames[0] is the engine's first frame
};

class TouchList : public ::testing::Test {
 protected:
  void Play(const TouchScript& script, int frames) {
    input.SetSource(std::make_unique<ScriptedTouchSource>(script));
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  // Turns a frame number into an index; at() throws if the test asks for a frame that was not
  // played.
  const std::vector<Touch>& At(int frame) const { return watcher.frames.at(static_cast<std::size_t>(frame - 1)); }

  // Must stay the first of the three members: they are initialised in this order, and the two
  // references are obtained from the engine.
  eng::Engine engine{1};
  Input& input = engine.AddService<Input>();
  ListWatcher& watcher = engine.CreateObject("watcher").AddComponent<ListWatcher>();
};

TEST_F(TouchList, ADragGoesThroughItsPhasesWithItsMovement) {
  TouchScript s;
  // Nothing happens in frame 4, so the finger must show there as Stationary with no movement. Each
  // delta is taken from the previous position: 30 across in frame 3, 60 up in frame 5.
  s.Down(2, 0, {100, 200}).Move(3, 0, {130, 200}).Move(5, 0, {130, 260}).Up(6, 0, {140, 260});
  Play(s, 8);
  EXPECT_TRUE(At(1).empty());
  ASSERT_EQ(At(2).size(), 1u);
  EXPECT_EQ(At(2)[0].phase, TouchPhase::Began);
  EXPECT_EQ(At(2)[0].deltaPosition, glm::vec2(0, 0));
  EXPECT_EQ(At(3)[0].phase, TouchPhase::Moved);
  EXPECT_EQ(At(3)[0].deltaPosition, glm::vec2(30, 0));
  EXPECT_EQ(At(4)[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(At(4)[0].deltaPosition, glm::vec2(0, 0));
  EXPECT_EQ(At(5)[0].deltaPosition, glm::vec2(0, 60));
  EXPECT_EQ(At(6)[0].phase, TouchPhase::Ended);
  EXPECT_EQ(At(6)[0].position, glm::vec2(140, 260));
  EXPECT_TRUE(At(7).empty());
  EXPECT_EQ(At(2)[0].fingerId, At(6)[0].fingerId);
}

TEST_F(TouchList, ATapWithinOneFrameStillShowsItsDownThenItsUp) {
  TouchScript s;
  // The first down and up share frame 3. A touch has one phase per frame, so the up is shown in
  // frame 4, at its own position.
  s.Down(3, 0, {10, 10}).Up(3, 0, {12, 10}).Down(5, 1, {50, 50}).Up(6, 1, {50, 50});
  Play(s, 8);
  ASSERT_EQ(At(3).size(), 1u);
  EXPECT_EQ(At(3)[0].phase, TouchPhase::Began);
  ASSERT_EQ(At(4).size(), 1u);
  EXPECT_EQ(At(4)[0].phase, TouchPhase::Ended);
  EXPECT_EQ(At(4)[0].position, glm::vec2(12, 10));
  EXPECT_EQ(At(5)[0].phase, TouchPhase::Began);
  EXPECT_EQ(At(6)[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(At(7).empty());
}

TEST_F(TouchList, FingersAreListPlacesThatCloseUpWhenOneLifts) {
  TouchScript s;
  // Finger 1 starts second in the list. Finger 0 lifts in frame 4 and is gone in frame 5, when
  // finger 1 moves up to index 0.
  s.Down(2, 0, {1, 1}).Down(3, 1, {2, 2}).Up(4, 0).Cancel(6, 1);
  Play(s, 7);
  ASSERT_EQ(At(3).size(), 2u);
  EXPECT_EQ(At(3)[1].position, glm::vec2(2, 2));
  ASSERT_EQ(At(4).size(), 2u) << "a lifted finger keeps its place in the frame it lifts";
  EXPECT_EQ(At(4)[0].phase, TouchPhase::Ended);
  EXPECT_EQ(At(4)[0].position, glm::vec2(1, 1)) << "an up without a position lifts where it was";
  ASSERT_EQ(At(5).size(), 1u);
  EXPECT_EQ(At(5)[0].position, glm::vec2(2, 2)) << "the second finger is now touch 0";
  EXPECT_EQ(At(6)[0].phase, TouchPhase::Canceled);
  EXPECT_TRUE(At(7).empty());
}

TEST_F(TouchList, TheBackKeyIsDownForItsFrameOnly) {
  TouchScript s;
  s.Back(3);
  input.SetSource(std::make_unique<ScriptedTouchSource>(s));
  std::vector<bool> seen;
  for (int i = 0; i < 5; ++i) {
    engine.Step(kFrame);
    // Read after the step, so entry i belongs to frame i + 1 and the press in frame 3 is the third
    // value.
    seen.push_back(input.backKeyDown());
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(TouchList, AskingForATouchThatIsNotThereLogsAndGivesALiftedOne) {
  Play(TouchScript{}, 1);
  // The list is empty, so index 2 is out of range. The caller still gets a Touch it can read, one
  // that cannot pass for a finger on the screen: phase Canceled and id -1.
  const Touch& t = input.GetTouch(2);
  EXPECT_EQ(t.phase, TouchPhase::Canceled);
  EXPECT_EQ(t.fingerId, -1);
}

}  // namespace
