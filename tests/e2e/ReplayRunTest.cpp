/*
 * Runs the game as a whole program with touch scripts and recordings, and judges it by exit code,
 * printed output and the files left in a temporary data folder. A windowed run writes a recording,
 * and a headless run takes it back through --script, so a recording reads as a touch script with
 * header lines. Headers the run cannot honour, and --record where it does not fit, must end in
 * exit code 2. The replay's expected save depends on the fixed seed and tap frames.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ProgramRun.h"

namespace {

// A file that cannot be opened gives an empty string, so two missing files would compare equal;
// callers check the content of one side first.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A game played in a real (offscreen) window and recorded, then replayed
// headless from the recording alone: the same save, the same last frame.
TEST(ReplayRun, ARecordedWindowedGameReplaysHeadlessToTheSameSaveAndLastFrame) {
  TempDataDir dir("replay");
  const std::filesystem::path played = dir.path / "played", replayed = dir.path / "replayed";
  const std::string touches = (dir.path / "touches.txt").string(), record = (dir.path / "game.replay").string();
  // Play, a catch, the next pen left to fall (the game ends near frame 425).
  std::ofstream(touches) << "60 tap 0 375 227\n164 tap 0 375 667\n";
  // No --headless here, so this run draws in a window; frame 440 is both the last frame and the
  // one pictured.
  const ProgramResult window = RunGame("--seed 3 --frames 440 --script '" + touches + "' --record '" + record +
                                       "' --data-dir '" + played.string() + "' --screenshot 440:'" +
                                       (dir.path / "window.png").string() + "'");
  ASSERT_EQ(window.exitCode, 0) << window.output;
  const std::string recording = ReadAll(record);
  EXPECT_NE(recording.find("seed 3\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("screen 750 1334\n"), std::string::npos) << recording;
  // The leading newline ties the match to a whole line, so a longer line ending in the same words
  // does not pass.
  EXPECT_NE(recording.find("\nframes 440\n"), std::string::npos) << recording;

  // No seed and no frame count given: the recording says both.
  const ProgramResult replay = RunGame("--headless --script '" + record + "' --data-dir '" + replayed.string() +
                                       "' --screenshot 440:'" + (dir.path / "replay.png").string() + "'");
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_NE(replay.output.find("after 440 frames"), std::string::npos) << replay.output;
  const std::string save = ReadAll(played / "prefs.json");
  // A count of 2 shows the taps really played a game, and that the comparison below is not between
  // two empty strings.
  EXPECT_NE(save.find("\"PREF_HIGH_LEVEL\": {\"int\": 2}"), std::string::npos) << save;
  EXPECT_EQ(ReadAll(replayed / "prefs.json"), save);
  const std::string windowPng = ReadAll(dir.path / "window.png");
  // Rules out a missing or empty picture before the two are compared.
  EXPECT_GT(windowPng.size(), 1000u);
  // Compared inside EXPECT_TRUE so that a mismatch does not print the raw PNG bytes.
  EXPECT_TRUE(windowPng == ReadAll(dir.path / "replay.png")) << "the last frames differ";
}

// One recording header, the words its refusal must print, and extra arguments for the run.
struct Refusal {
  const char* header;
  const char* says;
  const char* args = "";
};

// GoogleTest finds this by argument lookup and names the parameter by its header instead of
// dumping the struct's bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.header; }

class ReplayRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ReplayRefusal, ARecordingThatWouldPlayDifferentlyIsRefusedAsBadInput) {
  TempDataDir dir("replay-refused");
  const std::string record = (dir.path / "game.replay").string();
  // The unnamed stream is destroyed at the end of the statement, so the file is closed before the
  // program opens it.
  std::ofstream(record) << GetParam().header << "\n60 tap 0 375 227\n";
  const ProgramResult r = RunGame(std::string("--headless --frames 100 ") + GetParam().args + " --script '" + record +
                                  "' --data-dir '" + (dir.path / "data").string() + "'");
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find(GetParam().says), std::string::npos) << r.output;
  // The test does not make the data folder itself, so a save in it could come only from the run.
  EXPECT_FALSE(std::filesystem::exists(dir.path / "data" / "prefs.json")) << "nothing was played";
}

// "language ja" is a valid header, as the next test shows; it is refused here because --lang en
// contradicts it.
INSTANTIATE_TEST_SUITE_P(
    Headers, ReplayRefusal,
    ::testing::Values(Refusal{"version 0.0.1", "recorded by version 0.0.1 of the game, and this is version"},
                      Refusal{"screen 1080 1920", "recorded on a 1080 x 1920 screen, and a headless run has a 750 x 1334"},
                      Refusal{"language xx", "the language \"xx\""}, Refusal{"step 30", "steps 30 frames a second"},
                      Refusal{"language ja", "and --lang asks for \"en\"", "--lang en"}));

// The language a run plays in: --lang for that run, else a recording's own,
// else the one the save holds (the option dialog's choice), else English;
// never the machine's locale.
TEST(ReplayRun, TheLanguageComesFromLangTheRecordingOrTheSave) {
  TempDataDir dir("replay-language");
  const std::string record = (dir.path / "game.replay").string();
  std::ofstream(record) << "language ja\n60 tap 0 375 227\n";
  const std::filesystem::path chose = dir.path / "chose-ja";
  std::filesystem::create_directories(chose);
  std::ofstream(chose / "prefs.json") << R"({"format": 1, "values": {"PREF_LANGUAGE": {"string": "ja"}}})" << "\n";
  const std::string fresh = "--data-dir '" + (dir.path / "fresh").string() + "'";
  const std::string japanese = "--data-dir '" + chose.string() + "'";
  struct Case {
    std::string args;
    const char* language;
    const char* env = "";
  };
  // Cases share their folders on purpose: "fresh" runs in Japanese by --lang and by recording, yet
  // the last case still expects English there, so neither may stick in the save.
  for (const Case& c : {Case{fresh, "en"}, Case{fresh + " --lang ja", "ja"}, Case{japanese, "ja"},
                        Case{japanese + " --lang en", "en"}, Case{fresh + " --script '" + record + "'", "ja"},
                        Case{fresh, "en", "LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 "}}) {
    // env goes in front of the command as shell assignments, so it reaches that one run and not
    // the test process.
    const ProgramResult r = RunShell(c.env + GameCommand("--headless --frames 30 --log " + c.args) + " 2>&1");
    EXPECT_EQ(r.exitCode, 0) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(std::string("Language: ") + c.language), std::string::npos) << c.args << "\n" << r.output;
  }
  const ProgramResult bad = RunGame("--headless --frames 30 --lang fr");
  EXPECT_EQ(bad.exitCode, 2) << bad.output;
  EXPECT_NE(bad.output.find("--lang"), std::string::npos) << bad.output;
}

// Refused in turn for having no window, for the bot playing and for an empty file name; the
// message must name the option.
TEST(ReplayRun, RecordingIsForAPersonInAWindow) {
  for (const char* args : {"--headless --record x.replay", "--autoplay --record x.replay", "--record ''"}) {
    const ProgramResult r = RunGame(args);
    EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
    EXPECT_NE(r.output.find("--record"), std::string::npos) << r.output;
  }
}

}  // namespace
