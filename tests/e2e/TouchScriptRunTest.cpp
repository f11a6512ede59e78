/*
 * Writes small touch scripts into a temporary data folder, runs the game headless on them and
 * checks the exit code, the output, the analytics and the save. One script plays a whole game and
 * starts another; the others cannot be parsed or read and must stop the run. The good script's tap
 * frames fit seed 3 and the game's present timing, so a change to either can move the expected
 * results.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRun.h"

namespace {

// Returns a plain string for the command line. The file is closed before the return, and a second
// call with the same folder overwrites the first script.
std::string WriteScript(const TempDataDir& dir, const std::string& text) {
  const std::string path = (dir.path / "touches.txt").string();
  std::ofstream(path) << text;
  return path;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TouchScriptRun, AScriptedGameIsPlayedThroughToTheNextOne) {
  // With seed 3: Play on the title, a tap while the first pen is in the hand,
  // the next pen left to fall through (the game ends near frame 425), the
  // result screen's button, then Play again on the fresh title.
  TempDataDir data("scripted-game");
  const std::string script = WriteScript(data,
                                         "# a whole game and the start of the next\n"
                                         "60 tap 0 375 227      # Play\n"
                                         "164 tap 0 375 667     # the catch\n"
                                         "560 tap 0 375 427     # the result's button\n"
                                         "700 tap 0 375 227     # Play again\n");
  // 760 frames leave 60 after the last tap at 700, time for the second game to start and be
  // reported.
  const ProgramResult r = RunGame("--headless --seed 3 --frames 760 --log --script '" + script + "' --data-dir '" +
                                  data.path.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The range ends at 701 although the last tap is at 700: a tap reaches into the frame after its
  // own.
  EXPECT_NE(r.output.find("4 touches and 0 back presses, frames 60 to 701"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("キャッチ！！"), std::string::npos) << "the tap in the game caught the pen";
  // Two games started: the last tap reached a title that the result's button brought back.
  EXPECT_EQ(ReadAll(data.path / "analytics.jsonl"),
            "{\"event\":\"game_started\",\"level\":\"Stage_0\"}\n"
            "{\"event\":\"game_finished\",\"completed\":true,\"score\":0.0,\"level\":\"本数_2\"}\n"
            "{\"event\":\"game_started\",\"level\":\"Stage_2\"}\n");
  const std::string saved = ReadAll(data.path / "prefs.json");
  // The saved best equals the count of 2 in the finished game's analytics line.
  EXPECT_NE(saved.find("\"PREF_HIGH_LEVEL\": {\"int\": 2}"), std::string::npos) << saved;
}

TEST(TouchScriptRun, ABadLineStopsTheRunBeforeItPlaysAndNamesTheLine) {
  TempDataDir data("bad-script");
  const std::string script = WriteScript(data, "30 tap 0 375 667\n\n45 tap 0 375\n60 tap 0 375 667\n");
  const ProgramResult r =
      RunGame("--headless --frames 120 --script '" + script + "' --data-dir '" + data.path.string() + "'");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("touch script line 3:"), std::string::npos) << r.output;
  // "touches and" belongs to the summary printed for a script that was accepted, as in the test
  // above.
  EXPECT_EQ(r.output.find("touches and"), std::string::npos) << "nothing was played";
}

// The folder exists but the script was never written; the message must name the file.
TEST(TouchScriptRun, AScriptThatCannotBeReadStopsTheRun) {
  TempDataDir data("no-script");
  const ProgramResult r = RunGame("--headless --frames 10 --script '" + (data.path / "none.txt").string() +
                                  "' --data-dir '" + data.path.string() + "'");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("none.txt"), std::string::npos) << r.output;
}

}  // namespace
