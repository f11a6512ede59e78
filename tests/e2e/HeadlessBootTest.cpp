/*
 * Runs the built game as a child process and judges it by exit code, printed text and the file it
 * leaves.
 */
#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace {

TEST(HeadlessBootTest, BootsToTheTitleAndExitsAfterTheFrames) {
  TempDataDir data("boot");
  // No bot or script presses anything, so the frame count ends the run: 120 frames, 2 seconds of
  // game time.
  const ProgramResult r = RunGame("--headless --frames 120 --seed 5 --data-dir '" + data.path.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(data.path / "analytics.jsonl"));
}

TEST(HeadlessBootTest, HelpVersionAndBadOptions) {
  const ProgramResult help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
  EXPECT_NE(help.output.find("--seed"), std::string::npos);
  const ProgramResult version = RunGame("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("pencatch "), std::string::npos);
  // Each bad option gets its own run, as one refusal would hide the others.
  EXPECT_NE(RunGame("--frames minus-one").exitCode, 0);
  EXPECT_NE(RunGame("--no-such-option").exitCode, 0);
  EXPECT_NE(RunGame("--headless --screenshot nonsense").exitCode, 0);
}

}  // namespace
