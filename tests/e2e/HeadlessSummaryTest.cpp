#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

// The running game keeps its log to itself; --log lets it through.
TEST(HeadlessOutput, LogLinesOnlyWithTheLogOption) {
  TempDataDir data("quiet");
  const std::string args = "--headless --frames 30 --seed 2 --data-dir '" + data.path.string() + "'";
  const ProgramResult quiet = RunGame(args);
  EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
  EXPECT_EQ(quiet.output.find("[info]"), std::string::npos) << quiet.output;
  EXPECT_EQ(quiet.output.find("mGameWidth"), std::string::npos) << quiet.output;
  const ProgramResult loud = RunGame(args + " --log");
  EXPECT_NE(loud.output.find("[info] mGameWidth = 750 : mGameHeight = 1334"), std::string::npos) << loud.output;
}

}  // namespace
