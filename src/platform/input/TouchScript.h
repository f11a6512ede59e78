#pragma once
// Frame-stamped touches for tests, replays and `--script FILE`. Built in code:
//
//   eng::input::TouchScript s;
//   s.Tap(30, 0, {375, 667}).Drag(60, 0, {100, 100}, {400, 100}, 10).Back(90);
//
// or read from a text file, one happening per line:
//
//   # pencatch touch script: <frame> <action> [<finger> [<x> <y>]]
//   30 tap 0 375 667        # down in frame 30, up in frame 31
//   60 down 1 100 200
//   61 move 1 130 200
//   62 up 1                 # where it was; "62 up 1 140 200" moves it first
//   70 cancel 0
//   80 back                 # the back key (Escape)
//   90 hide                 # the game's window goes away (hidden, minimised, out of focus)
//   450 show                # and comes back
//   500 press space         # a key held down (space or s) ...
//   520 release space       # ... and let go
//
// A recorded game (--record) starts with lines that say what it was recorded
// with, so that a replay can refuse what would not play the same; each may
// come once, anywhere, and a script without them still plays:
//
//   version 0.1.0           # the game's version
//   seed 7                  # the seed of its random source
//   screen 750 1334         # the screen's size in pixels
//   language en
//   step 60                 # frames per second of game time, fixed
//   frames 1800             # the frames the recorded run lasted
//
// Frames count from 1, the engine's first frame, up to kMaxFrame, and may not
// go back from one line to the next. Fingers are small numbers (0 to 3, as the
// game follows four touches at once) naming a touch while it is down. Positions are screen pixels from the bottom left, y up. '#' starts
// a comment. A malformed line, or a finger moved while up or put down twice,
// fails the whole script with an error naming the line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace eng::input {

struct ScriptedEvent {
  enum class Kind { Down, Move, Up, Cancel, Back, Hide, Show, Press, Release };
  std::int64_t frame = 1;
  Kind kind = Kind::Down;
  int finger = 0;
  glm::vec2 position{0.0f};
  bool keepsPosition = false;  // an up without a position lifts where the finger is
  int line = 0;                // in the file it came from; 0 when built in code
  unsigned key = 0;            // Press and Release: the Key bit
};

// What a recorded game says about the run it came from; empty, zero or false
// where the script does not say.
struct ReplayHeader {
  std::string version;
  bool hasSeed = false;
  std::uint32_t seed = 0;
  int screenWidth = 0, screenHeight = 0;
  std::string language;
  int step = 0;             // frames per second of a fixed time step
  std::int64_t frames = 0;  // how long the recorded run lasted
};

class TouchScript {
 public:
  static constexpr int kFingers = 4;
  // About a year of frames at 60 a second; a tap's lift must still fit.
  static constexpr std::int64_t kMaxFrame = 2147483647;

  TouchScript& Down(std::int64_t frame, int finger, const glm::vec2& position);
  TouchScript& Move(std::int64_t frame, int finger, const glm::vec2& position);
  TouchScript& Up(std::int64_t frame, int finger, const glm::vec2& position);
  TouchScript& Up(std::int64_t frame, int finger);
  TouchScript& Cancel(std::int64_t frame, int finger);
  // Down in `frame`, up in the next.
  TouchScript& Tap(std::int64_t frame, int finger, const glm::vec2& position);
  // Down at `from` in `frame`, evenly on to `to` over the next `frames` frames,
  // up in the frame after.
  TouchScript& Drag(std::int64_t frame, int finger, const glm::vec2& from, const glm::vec2& to, int frames);
  TouchScript& Back(std::int64_t frame);
  // The window going away and coming back, as the host reports it.
  TouchScript& Hide(std::int64_t frame);
  TouchScript& Show(std::int64_t frame);
  // A desktop key (a Key bit) held down and let go.
  TouchScript& Press(std::int64_t frame, unsigned key);
  TouchScript& Release(std::int64_t frame, unsigned key);

  const ReplayHeader& header() const { return header_; }
  ReplayHeader& header() { return header_; }
  // The header as the lines a script file starts with.
  static std::string HeaderLines(const ReplayHeader& header);
  // One happening as a line of a script file (finger positions exact).
  static std::string EventLine(const ScriptedEvent& e);
  // The name a script file gives a Key bit ("space", "s"); empty for none.
  static const char* KeyName(unsigned key);

  // In the order they happen: by frame, then as given.
  std::vector<ScriptedEvent> Ordered() const;
  bool empty() const { return events_.empty(); }
  std::int64_t lastFrame() const;

  // The script in `text`; false with `error` naming the line when it is not sound.
  static bool Parse(std::string_view text, TouchScript& out, std::string& error);
  // Reads the file at `path` (at most kMaxFileBytes; a folder or a device is
  // refused) and parses it.
  static bool Load(const std::string& path, TouchScript& out, std::string& error);
  // Far above any script a person or a tool writes (a line a frame for an hour is ~5 MB).
  static constexpr std::size_t kMaxFileBytes = 8u * 1024u * 1024u;
  // Whether the fingers go down and up in a sound order; `error` names the happening.
  bool Check(std::string& error) const;

 private:
  TouchScript& Add(ScriptedEvent e);
  std::vector<ScriptedEvent> events_;
  ReplayHeader header_;
};

}  // namespace eng::input
