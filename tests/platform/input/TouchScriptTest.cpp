/*
 * Tests a touch script from both ends: text parsed into events, and events built by calls, then
 * written out as text and parsed again. A test usually parses a short literal and then looks at
 * the ordered events, or at the error text when the parse must fail. Single bad lines, of events
 * and of the header, share one parameterized test that sets each at the same place among good
 * lines. Header values such as the seed and the screen size travel in the same text as the events
 * and are read back through the script.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <string>

#include "platform/input/TouchScript.h"
#include "platform/input/TouchSource.h"

namespace {

using eng::input::ScriptedEvent;
using eng::input::TouchScript;

TEST(TouchScriptFile, ReadsEveryActionWithItsFrameFingerAndPlace) {
  TouchScript script;
  std::string error;
  // One text covers the loose forms a hand-written file may take: comment lines, an empty line,
  // comments after an event, a tab between words and a carriage return before the line end.
  ASSERT_TRUE(TouchScript::Parse("# three taps and a drag\n"
                                 "\n"
                                 "30 tap 0 375 667   # the hand closes\n"
                                 "40 down 1 10.5 -2\n"
                                 "41\tmove 1 20 -2\r\n"
                                 "42 up 1\n"
                                 "50 down 2 1 1\n"
                                 "51 cancel 2\n"
                                 "60 back\n"
                                 "70 hide   # the window goes away\n"
                                 "430 show\n",
                                 script, error))
      << error;
  const auto e = script.Ordered();
  // Nine event lines give ten events, because the tap becomes a down in frame 30 and an up in
  // frame 31. This is an assertion that stops the test, since the checks below index up to e[9].
  ASSERT_EQ(e.size(), 10u);
  EXPECT_EQ(e[0].kind, ScriptedEvent::Kind::Down);
  EXPECT_EQ(e[0].frame, 30);
  EXPECT_EQ(e[0].position, glm::vec2(375, 667));
  EXPECT_EQ(e[1].kind, ScriptedEvent::Kind::Up);
  EXPECT_EQ(e[1].frame, 31);
  EXPECT_EQ(e[2].position, glm::vec2(10.5f, -2));
  EXPECT_EQ(e[3].kind, ScriptedEvent::Kind::Move);
  // "42 up 1" gives no place, so the event is marked as keeping the finger's last one.
  EXPECT_TRUE(e[4].keepsPosition);
  EXPECT_EQ(e[6].kind, ScriptedEvent::Kind::Cancel);
  EXPECT_EQ(e[7].kind, ScriptedEvent::Kind::Back);
  EXPECT_EQ(e[7].frame, 60);
  // Lines count from 1, and comments and empty lines count too: the move stands fifth, after a
  // comment, an empty line, the tap and the down.
  EXPECT_EQ(e[3].line, 5);
  EXPECT_EQ(e[8].kind, ScriptedEvent::Kind::Hide);
  EXPECT_EQ(e[8].frame, 70);
  EXPECT_EQ(e[9].kind, ScriptedEvent::Kind::Show);
}

struct BadLine {
  const char* text;
  // A piece of the error message, not the whole of it, so the wording around it may change.
  const char* says;
};

// GoogleTest picks this up by overload and shows a failing case as its line of text instead of the
// bytes of the struct.
void PrintTo(const BadLine& b, std::ostream* os) { *os << b.text; }

class BadScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScript, FailsWholeNamingTheLine) {
  TouchScript script;
  // Something must be in the script before the failed parse, or the last check could not tell
  // "left alone" from "emptied".
  script.Tap(1, 0, {0, 0});
  std::string error;
  const std::string text = std::string("10 tap 0 1 1\n# fine so far\n") + GetParam().text + "\n90 back\n";
  EXPECT_FALSE(TouchScript::Parse(text, script, error));
  EXPECT_NE(error.find("line 3:"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  EXPECT_EQ(script.Ordered().size(), 2u) << "what was there is left as it was";
}

// Each case breaks one rule. An up takes both coordinates or neither, so "20 up 0 1" fails. A tap
// in frame 2147483647 fails although the number is allowed, as its lift would need frame
// 2147483648. In new cases with \x escapes, follow the escape with a character that is not a hex
// digit, or the compiler reads it as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScript,
    ::testing::Values(BadLine{"20 dwn 0 1 1", "unknown action \"dwn\""}, BadLine{"twenty tap 0 1 1", "frame \"twenty\""},
                      BadLine{"0 tap 0 1 1", "frame \"0\""}, BadLine{"5 tap 0 1 1", "frame 5 comes after frame 10"},
                      BadLine{"20 tap 0 1", "is written"}, BadLine{"20 tap 12 1 1", "finger \"12\""},
                      BadLine{"20 tap 0 1 y", "not two numbers"}, BadLine{"20 up 0 1", "both x and y"},
                      BadLine{"20 move 0 1 1", "finger 0 is not down"}, BadLine{"20 back now", "is written"},
                      BadLine{"20 hide 0", "\"<frame> hide\""}, BadLine{"20 show 0 1 1", "\"<frame> show\""},
                      BadLine{"20", "action is missing"}, BadLine{"10 down 0 1 1", "finger 0 is already down"},
                      // The ends of the numbers, the four fingers of the touch list.
                      BadLine{"9223372036854775807 tap 0 1 1",
                              "frame \"9223372036854775807\" is not a whole number from 1 to 2147483647"},
                      BadLine{"2147483648 down 0 1 1", "is not a whole number from 1 to 2147483647"},
                      BadLine{"2147483647 tap 0 1 1", "a tap lifts in the next frame"},
                      BadLine{"20 tap 4 1 1", "the finger \"4\" is not one of 0 to 3"},
                      // Bytes that are not printable are shown escaped, long words cut.
                      BadLine{"20 t\x01p\x1b 0 1 1", "unknown action \"t\\x01p\\x1b\""},
                      BadLine{"\xff\xfe\x7f tap 0 1 1", "the frame \"\\xff\\xfe\\x7f\""},
                      BadLine{"20 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa 0 1 1",
                              "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\""}));

// Tap itself returns no error, so a script built in code is judged by Check. The lift belongs one
// frame later, and adding 1 to the largest 64-bit frame would be signed overflow.
TEST(TouchScriptCode, ATapAtTheVeryEndOfTheFramesIsRefusedWithoutOverflow) {
  TouchScript script;
  script.Tap(std::numeric_limits<std::int64_t>::max(), 0, {1, 1});
  std::string error;
  EXPECT_FALSE(script.Check(error));
  EXPECT_NE(error.find("frames count from 1 to 2147483647"), std::string::npos) << error;
  TouchScript four;
  // kFingers is the count, 4, and so the first finger number out of range.
  four.Tap(1, TouchScript::kFingers, {1, 1});
  EXPECT_FALSE(four.Check(error));
  EXPECT_NE(error.find("finger 4 is not one of 0 to 3"), std::string::npos) << error;
}

TEST(TouchScriptFile, AFingerPutDownTwiceIsNamedByItsSecondLine) {
  TouchScript script;
  std::string error;
  EXPECT_FALSE(TouchScript::Parse("1 down 0 1 1\n2 move 0 2 2\n3 down 0 1 1\n", script, error));
  EXPECT_NE(error.find("line 3: finger 0 is already down"), std::string::npos) << error;
}

TEST(TouchScriptFile, AMissingFileIsAnErrorNamingIt) {
  TouchScript script;
  std::string error;
  EXPECT_FALSE(TouchScript::Load("/nonexistent/taps.txt", script, error));
  EXPECT_NE(error.find("/nonexistent/taps.txt"), std::string::npos) << error;
}

TEST(TouchScriptCode, ADragMovesEvenlyAndLiftsAfterItsLastStep) {
  TouchScript s;
  // Three steps from frame 10 give a down in 10, moves in 11, 12 and 13 and an up in 14. Each move
  // covers a third of the way, (10, 20), and the last lands on the end point.
  s.Drag(10, 0, {0, 0}, {30, 60}, 3);
  const auto e = s.Ordered();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[1].position, glm::vec2(10, 20));
  EXPECT_EQ(e[3].position, glm::vec2(30, 60));
  EXPECT_EQ(e[4].kind, ScriptedEvent::Kind::Up);
  EXPECT_EQ(e[4].frame, 14);
  std::string error;
  EXPECT_TRUE(s.Check(error)) << error;
}

}  // namespace

namespace {

TEST(TouchScriptFile, ARecordingsHeaderIsReadAndAScriptWithoutOneHasNone) {
  TouchScript script;
  std::string error;
  // Header lines carry no frame and may stand on either side of the events: "frames" comes last
  // here. The seed is the largest 32-bit unsigned value.
  ASSERT_TRUE(TouchScript::Parse("# pencatch replay\nversion 0.1.0\nseed 4294967295\nscreen 750 1334\n"
                                 "language en\nstep 60\n10 press space\n12 release space\n20 tap 0 1 2\n"
                                 "frames 1800\n",
                                 script, error))
      << error;
  const eng::input::ReplayHeader& h = script.header();
  EXPECT_EQ(h.version, "0.1.0");
  EXPECT_TRUE(h.hasSeed);
  EXPECT_EQ(h.seed, 4294967295u);
  EXPECT_EQ(h.screenWidth, 750);
  EXPECT_EQ(h.screenHeight, 1334);
  EXPECT_EQ(h.language, "en");
  EXPECT_EQ(h.step, 60);
  EXPECT_EQ(h.frames, 1800);
  const auto e = script.Ordered();
  // Press, release, and the down and up of the one tap.
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].kind, ScriptedEvent::Kind::Press);
  EXPECT_EQ(e[1].kind, ScriptedEvent::Kind::Release);
  EXPECT_EQ(e[0].key, e[1].key);
  EXPECT_STREQ(TouchScript::KeyName(e[0].key), "space");

  TouchScript old;
  ASSERT_TRUE(TouchScript::Parse("30 tap 0 375 667\n", old, error)) << error;
  EXPECT_TRUE(old.header().version.empty());
  // The flag tells a script without a seed from one that gives seed 0. The other values stay empty
  // or zero when not given.
  EXPECT_FALSE(old.header().hasSeed);
  EXPECT_EQ(old.header().screenWidth, 0);
  EXPECT_EQ(old.header().frames, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Header, BadScript,
    ::testing::Values(BadLine{"seed -1", "\"seed\" is written"}, BadLine{"seed 4294967296", "\"seed\" is written"},
                      BadLine{"screen 750", "\"screen\" is written"}, BadLine{"screen 0 1334", "\"screen\" is written"},
                      BadLine{"version 0.1 beta", "\"version\" is written"},
                      BadLine{"language \x01", "\"language\" is written"}, BadLine{"step 0", "\"step\" is written"},
                      BadLine{"frames 2147483648", "\"frames\" is written"},
                      BadLine{"20 press shift", "the key \"shift\" is not space or s"},
                      BadLine{"20 release", "\"<frame> release <key>\""}, BadLine{"sede 7", "frame \"sede\""}));

// An event between the two seeds makes no difference; the second one is refused.
TEST(TouchScriptFile, AHeaderLineGivenTwiceIsRefused) {
  TouchScript script;
  std::string error;
  EXPECT_FALSE(TouchScript::Parse("seed 1\n10 tap 0 1 1\nseed 2\n", script, error));
  EXPECT_NE(error.find("line 3: \"seed\" is given twice"), std::string::npos) << error;
}

// What the recorder writes reads back as the very same happenings, positions to the bit.
TEST(TouchScriptFile, WrittenLinesReadBackExactly) {
  eng::input::ReplayHeader h;
  h.version = "0.1.0";
  h.hasSeed = true;
  h.seed = 7;
  h.screenWidth = 750;
  h.screenHeight = 1334;
  h.language = "en";
  h.step = 60;
  h.frames = 99;
  TouchScript made;
  // The positions have no short exact decimal form, such as 0.1f and 2/3, or are very small or
  // large, so writing too few digits would show. Up(9, 1) has no place and covers the event that
  // keeps its position. Each down is ended by an up or a cancel, as Parse refuses a second down of
  // a held finger.
  made.Down(3, 2, {0.1f, 1333.999f})
      .Move(4, 2, {-3.0e-7f, 123456.789f})
      .Up(5, 2, {375.25f, 2.0f / 3.0f})
      .Down(6, 0, {1, 1})
      .Cancel(7, 0)
      .Down(8, 1, {5, 5})
      .Up(9, 1)
      .Back(10)
      .Hide(11)
      .Show(12)
      .Press(13, static_cast<unsigned>(eng::input::Key::S))
      .Release(14, static_cast<unsigned>(eng::input::Key::S));
  // EventLine gives a line without its end, so the loop adds one; the header lines are joined on
  // as they come.
  std::string text = TouchScript::HeaderLines(h);
  for (const ScriptedEvent& e : made.Ordered()) text += TouchScript::EventLine(e) + "\n";
  TouchScript read;
  std::string error;
  ASSERT_TRUE(TouchScript::Parse(text, read, error)) << error << "\n" << text;
  EXPECT_EQ(read.header().seed, 7u);
  EXPECT_EQ(read.header().frames, 99);
  const auto a = made.Ordered(), b = read.Ordered();
  ASSERT_EQ(a.size(), b.size()) << text;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].frame, b[i].frame) << i;
    EXPECT_EQ(a[i].kind, b[i].kind) << i;
    EXPECT_EQ(a[i].finger, b[i].finger) << i;
    EXPECT_EQ(a[i].keepsPosition, b[i].keepsPosition) << i;
    EXPECT_EQ(a[i].key, b[i].key) << i;
    // An event that keeps its position has none in the text, so there is nothing to compare.
    if (!a[i].keepsPosition) {
      EXPECT_EQ(a[i].position, b[i].position) << i << "\n" << text;
    }
  }
}

}  // namespace
