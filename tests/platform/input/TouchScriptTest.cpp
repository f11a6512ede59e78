#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <string>

#include "platform/input/TouchScript.h"

namespace {

using eng::input::ScriptedEvent;
using eng::input::TouchScript;

TEST(TouchScriptFile, ReadsEveryActionWithItsFrameFingerAndPlace) {
  TouchScript script;
  std::string error;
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
  ASSERT_EQ(e.size(), 10u);
  EXPECT_EQ(e[0].kind, ScriptedEvent::Kind::Down);
  EXPECT_EQ(e[0].frame, 30);
  EXPECT_EQ(e[0].position, glm::vec2(375, 667));
  EXPECT_EQ(e[1].kind, ScriptedEvent::Kind::Up);
  EXPECT_EQ(e[1].frame, 31);
  EXPECT_EQ(e[2].position, glm::vec2(10.5f, -2));
  EXPECT_EQ(e[3].kind, ScriptedEvent::Kind::Move);
  EXPECT_TRUE(e[4].keepsPosition);
  EXPECT_EQ(e[6].kind, ScriptedEvent::Kind::Cancel);
  EXPECT_EQ(e[7].kind, ScriptedEvent::Kind::Back);
  EXPECT_EQ(e[7].frame, 60);
  EXPECT_EQ(e[3].line, 5);
  EXPECT_EQ(e[8].kind, ScriptedEvent::Kind::Hide);
  EXPECT_EQ(e[8].frame, 70);
  EXPECT_EQ(e[9].kind, ScriptedEvent::Kind::Show);
}

struct BadLine {
  const char* text;
  const char* says;
};

void PrintTo(const BadLine& b, std::ostream* os) { *os << b.text; }

class BadScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScript, FailsWholeNamingTheLine) {
  TouchScript script;
  script.Tap(1, 0, {0, 0});
  std::string error;
  const std::string text = std::string("10 tap 0 1 1\n# fine so far\n") + GetParam().text + "\n90 back\n";
  EXPECT_FALSE(TouchScript::Parse(text, script, error));
  EXPECT_NE(error.find("line 3:"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  EXPECT_EQ(script.Ordered().size(), 2u) << "what was there is left as it was";
}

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

TEST(TouchScriptCode, ATapAtTheVeryEndOfTheFramesIsRefusedWithoutOverflow) {
  TouchScript script;
  script.Tap(std::numeric_limits<std::int64_t>::max(), 0, {1, 1});
  std::string error;
  EXPECT_FALSE(script.Check(error));
  EXPECT_NE(error.find("frames count from 1 to 2147483647"), std::string::npos) << error;
  TouchScript four;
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
