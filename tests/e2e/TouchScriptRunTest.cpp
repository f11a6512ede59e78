#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRun.h"

namespace {

std::string WriteScript(const TempDataDir& dir, const std::string& text) {
  const std::string path = (dir.path / "touches.txt").string();
  std::ofstream(path) << text;
  return path;
}

TEST(TouchScriptRun, AHeadlessRunPlaysThreeTapsAndEndsWell) {
  TempDataDir data("three-taps");
  const std::string script = WriteScript(data,
                                         "# three taps on the main screen\n"
                                         "30 tap 0 375 667\n"
                                         "60 tap 0 375 667\n"
                                         "90 tap 0 375 300\n");
  const ProgramResult r =
      RunGame("--headless --seed 3 --frames 120 --script '" + script + "' --data-dir '" + data.path.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("3 touches and 0 back presses, frames 30 to 91"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

TEST(TouchScriptRun, ABadLineStopsTheRunBeforeItPlaysAndNamesTheLine) {
  TempDataDir data("bad-script");
  const std::string script = WriteScript(data, "30 tap 0 375 667\n\n45 tap 0 375\n60 tap 0 375 667\n");
  const ProgramResult r =
      RunGame("--headless --frames 120 --script '" + script + "' --data-dir '" + data.path.string() + "'");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("touch script line 3:"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("touches and"), std::string::npos) << "nothing was played";
}

TEST(TouchScriptRun, AScriptThatCannotBeReadStopsTheRun) {
  TempDataDir data("no-script");
  const ProgramResult r = RunGame("--headless --frames 10 --script '" + (data.path / "none.txt").string() +
                                  "' --data-dir '" + data.path.string() + "'");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("none.txt"), std::string::npos) << r.output;
}

}  // namespace
