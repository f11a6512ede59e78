/*
 * Checks that a recording of touch input, played back, gives the game the same frames it saw live.
 * A FramesSource stands in for the window, the RecordingTouchSource wraps it and passes on what it
 * collects while writing it down, and the result is parsed as a TouchScript and replayed through a
 * ScriptedTouchSource. Frames count from 1 and are collected in order. The recording goes either
 * to a file, read only after its recorder is destroyed, or to memory, where it can be asked for
 * during play.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/Engine.h"
#include "platform/input/RecordingTouchSource.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/input/TouchScript.h"

namespace {

using eng::input::RecordingTouchSource;
using eng::input::SourceFrame;
using eng::input::TouchEvent;
using eng::input::TouchSource;
using eng::input::WindowChange;

// A real source's frames, as a window would hand them over: any finger ids.
class FramesSource final : public TouchSource {
 public:
  std::vector<SourceFrame> frames;
  // Frame 1 is frames[0]. For a frame outside the list, out is left as the caller passed it, which
  // here means an empty frame.
  void Collect(std::int64_t frame, const eng::ScreenInfo&, SourceFrame& out) override {
    if (frame >= 1 && frame <= static_cast<std::int64_t>(frames.size())) out = frames[static_cast<std::size_t>(frame - 1)];
  }
};

TouchEvent At(TouchEvent::Kind kind, std::int64_t id, float x, float y) {
  TouchEvent t;
  t.kind = kind;
  t.fingerId = id;
  t.position = {x, y};
  return t;
}

TEST(RecordingTouchSource, WritesAReplayThatPlaysWhatTheGameWasGiven) {
  // The process id in the name keeps test runs going on at the same time from writing to one
  // another's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("pencatch-record-" + std::to_string(static_cast<long>(getpid())));
  auto real = std::make_unique<FramesSource>();
  // The fourth frame stays empty, so the frame count read back must come from the frames played
  // and not from the last one with a touch.
  real->frames.resize(4);
  using K = TouchEvent::Kind;
  // Frame 1: five fingers come down (the fifth is beyond what the game follows), the mouse (-1) among them.
  for (std::int64_t id : {-1, 900, 901, 902, 903}) real->frames[0].touches.push_back(At(K::Down, id, 10.5f, 20.25f));
  real->frames[0].heldKeys = static_cast<unsigned>(eng::input::Key::Space);
  // 903 was the fifth finger down and is not followed, so its move is dropped too: three events go
  // in and two come out.
  real->frames[1].touches = {At(K::Move, 903, 1, 1), At(K::Move, 900, 30, 40), At(K::Up, -1, 11, 21)};
  real->frames[1].backPressed = true;
  real->frames[2].touches = {At(K::Down, 77, 5, 6), At(K::Cancel, 900, 0, 0)};
  std::vector<SourceFrame> given;
  {
    // Only the version and seed are filled in here. The screen width and frame count read back
    // further down come from the Collect calls.
    eng::input::ReplayHeader h;
    h.version = "9.9";
    h.hasSeed = true;
    h.seed = 5;
    // Lives only inside this block, so the recording is over and the file finished before the
    // script is loaded.
    RecordingTouchSource recorder(std::move(real), file.string(), h);
    ASSERT_TRUE(recorder.ok());
    eng::ScreenInfo screen;
    for (std::int64_t frame = 1; frame <= 4; ++frame) {
      // Told to the recorder before it collects frame 3, so the change belongs to that frame, both
      // as given to the game and as replayed.
      if (frame == 3) recorder.NoteWindow(WindowChange::Hidden);
      SourceFrame out;
      recorder.Collect(frame, screen, out);
      given.push_back(out);
    }
  }
  EXPECT_EQ(given[0].touches.size(), 4u) << "the fifth finger is kept from the game as from the file";
  EXPECT_EQ(given[1].touches.size(), 2u);
  EXPECT_EQ(given[2].window, WindowChange::Hidden) << "the window change reaches the game through the recording";

  eng::input::TouchScript script;
  std::string error;
  ASSERT_TRUE(eng::input::TouchScript::Load(file.string(), script, error)) << error;
  std::filesystem::remove(file);
  EXPECT_EQ(script.header().version, "9.9");
  EXPECT_EQ(script.header().seed, 5u);
  EXPECT_EQ(script.header().screenWidth, eng::ScreenInfo{}.width);
  EXPECT_EQ(script.header().frames, 4);
  // Played back, the file gives the game the same frames (finger ids aside).
  eng::input::ScriptedTouchSource replay(script);
  for (std::int64_t frame = 1; frame <= 4; ++frame) {
    SourceFrame out;
    replay.Collect(frame, eng::ScreenInfo{}, out);
    const SourceFrame& want = given[static_cast<std::size_t>(frame - 1)];
    ASSERT_EQ(out.touches.size(), want.touches.size()) << frame;
    for (std::size_t i = 0; i < out.touches.size(); ++i) {
      EXPECT_EQ(out.touches[i].kind, want.touches[i].kind) << frame;
      // A cancel is compared by kind alone; its position is not expected to survive the recording.
      if (want.touches[i].kind != K::Cancel) {
        EXPECT_EQ(out.touches[i].position, want.touches[i].position) << frame;
      }
    }
    EXPECT_EQ(out.backPressed, want.backPressed) << frame;
    EXPECT_EQ(out.window, want.window) << frame;
    EXPECT_EQ(out.heldKeys, want.heldKeys) << frame;
  }
}

// The browser's recording, kept in memory: asked for mid-run it is already a
// whole script ending at the frame reached, and at the end it is what the
// file recording of the same play holds.
TEST(RecordingTouchSource, InMemoryGivesAWholeScriptAtAnyFrame) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("pencatch-record-mem-" + std::to_string(static_cast<long>(getpid())));
  using K = TouchEvent::Kind;
  // Builds the same play anew on each call, because a recorder takes ownership of its source and
  // the two recorders must not share one.
  auto play = [] {
    auto real = std::make_unique<FramesSource>();
    real->frames.resize(5);
    // A tap over frames 1 and 2, a frame with nothing, then a second tap over frames 4 and 5.
    real->frames[0].touches = {At(K::Down, 3, 100, 200)};
    real->frames[1].touches = {At(K::Up, 3, 101, 201)};
    real->frames[3].touches = {At(K::Down, 8, 50, 60)};
    real->frames[4].touches = {At(K::Up, 8, 50, 60)};
    return real;
  };
  eng::input::ReplayHeader h;
  h.version = "9.9";
  h.hasSeed = true;
  h.seed = 7;
  h.language = "en";
  h.step = 60;
  RecordingTouchSource memory(play(), h);
  EXPECT_TRUE(memory.ok());
  EXPECT_EQ(memory.Script(), "") << "nothing played yet: no script";
  {
    // Collected in step with the one in memory, and destroyed at the end of the block, before the
    // file is read.
    RecordingTouchSource onDisk(play(), file.string(), h);
    eng::ScreenInfo screen;
    for (std::int64_t frame = 1; frame <= 5; ++frame) {
      SourceFrame a, b;
      memory.Collect(frame, screen, a);
      onDisk.Collect(frame, screen, b);
      // Asked for in the middle of play: the script must parse on its own and count two frames,
      // and collecting must carry on unharmed afterwards.
      if (frame == 2) {
        eng::input::TouchScript script;
        std::string error;
        ASSERT_TRUE(eng::input::TouchScript::Parse(memory.Script(), script, error)) << error;
        EXPECT_EQ(script.header().frames, 2);
        EXPECT_EQ(script.header().seed, 7u);
        EXPECT_EQ(script.header().language, "en");
        EXPECT_EQ(script.header().step, 60);
        EXPECT_EQ(script.lastFrame(), 2);
        EXPECT_EQ(script.Ordered().size(), 2u) << "the tap so far, and not the one to come";
      }
    }
  }
  std::ifstream in(file, std::ios::binary);
  // The extra brackets round the first argument keep this from being read as a function
  // declaration.
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  // Compared as text, so the two ways of recording must agree to the byte and not just replay
  // alike.
  EXPECT_EQ(memory.Script(), written);
  EXPECT_EQ(memory.Script(), memory.Script()) << "saving twice changes nothing";
}

}  // namespace
