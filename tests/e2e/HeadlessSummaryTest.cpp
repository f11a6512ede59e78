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

std::vector<int> FinishedCounts(const std::filesystem::path& analytics) {
  std::ifstream lines(analytics);
  std::vector<int> counts;
  const std::regex finished(R"re("event":"game_finished".*"level":"[^"_]*_(\d+)")re");
  std::smatch m;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_search(line, m, finished)) counts.push_back(std::stoi(m[1]));
  return counts;
}

// A run without a window ends by telling its player what happened: each game as the bot
// finishes it, then the games, what is saved and where.
TEST(HeadlessSummary, AnAutoplayRunNamesEachGameAndWhatWasSaved) {
  TempDataDir data("summary");
  // Four games: the bot plays pen catch and cut food by turns.
  const ProgramResult r = RunGame("--headless --autoplay --games 4 --seed 9 --data-dir '" + data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::vector<int> counts = FinishedCounts(data.path / "analytics.jsonl");
  ASSERT_EQ(counts.size(), 2u) << r.output;

  std::string perGame, list;
  int total = 0, best = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const int caught = counts[i] - 1;
    perGame += "game " + std::to_string(i + 1) + " over: count " + std::to_string(counts[i]) + ", " +
               std::to_string(caught) + (caught == 1 ? " pen caught\n" : " pens caught\n");
    list += (i ? ", " : "") + std::to_string(counts[i]);
    total += counts[i];
    best = std::max(best, counts[i]);
  }
  // Each pen-catch game's line, in order, with the cut-food games' lines between them.
  std::size_t from = 0;
  for (std::size_t at = 0; at < perGame.size();) {
    const std::size_t eol = perGame.find('\n', at);
    const std::string line = perGame.substr(at, eol + 1 - at);
    from = r.output.find(line, from);
    EXPECT_NE(from, std::string::npos) << line << r.output;
    at = eol + 1;
  }
  EXPECT_NE(r.output.find("cut-food game 2 over: "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("cut-food games played: 2 (points "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("games played: 2 (counts " + list + "; best this run " + std::to_string(best) + ")"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("saved: best count " + std::to_string(best) + ", total " + std::to_string(total)),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("save file: " + (data.path / "prefs.json").string() + "\n"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("still on"), std::string::npos) << "the run stops as the fourth game ends";

  eng::prefs::PreferenceStore saved = eng::prefs::PreferenceStore::InFolder(data.path);
  ASSERT_EQ(saved.Load(), eng::prefs::LoadOutcome::Loaded);
  EXPECT_EQ(saved.GetInt("PREF_HIGH_LEVEL"), best) << "the summary says what the file holds";
  EXPECT_EQ(saved.GetInt("PREF_ALL_LEVEL"), total);
}

// The saved figures are the whole history, not this run's: a second run adds to them.
TEST(HeadlessSummary, TheSavedFiguresCarryOverFromEarlierRuns) {
  TempDataDir data("summary-twice");
  const std::string args =
      "--headless --autoplay --bot-games pencatch --games 2 --data-dir '" + data.path.string() + "' --seed ";
  ASSERT_EQ(RunGame(args + "3").exitCode, 0);
  const ProgramResult second = RunGame(args + "4");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const std::vector<int> counts = FinishedCounts(data.path / "analytics.jsonl");
  ASSERT_EQ(counts.size(), 4u);
  int total = 0;
  for (int c : counts) total += c;
  EXPECT_NE(second.output.find("games played: 2 (counts " + std::to_string(counts[2]) + ", " +
                               std::to_string(counts[3])),
            std::string::npos)
      << second.output;
  EXPECT_NE(second.output.find(", total " + std::to_string(total) + "\n"), std::string::npos) << second.output;
}

TEST(HeadlessSummary, ARunWhereNobodyPlaysSaysHowToPlay) {
  TempDataDir data("summary-idle");
  const ProgramResult r = RunGame("--headless --frames 90 --seed 1 --data-dir '" + data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("headless run over after 90 frames (1.5 s of game time)"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("games played: 0\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("--autoplay lets the bot play"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find(" over: "), std::string::npos) << "no per-game lines without the bot";
  EXPECT_NE(r.output.find("saved: nothing yet"), std::string::npos) << r.output;
}

// The summary reads the file back: it never calls a figure saved that did not reach the disk.
TEST(HeadlessSummary, ASaveThatFailedIsNotReportedAsSaved) {
  TempDataDir data("summary-unsaved");
  std::ofstream(data.path / "blocker") << "a file where the data folder should be";
  const std::string folder = (data.path / "blocker" / "data").string();
  const ProgramResult blocked = RunGame("--headless --autoplay --games 1 --seed 8 --data-dir '" + folder + "'");
  EXPECT_EQ(blocked.exitCode, 0) << blocked.output;
  EXPECT_NE(blocked.output.find("games played: 1 "), std::string::npos) << blocked.output;
  EXPECT_NE(blocked.output.find("not saved: the save file could not be written"), std::string::npos)
      << blocked.output;
  EXPECT_EQ(blocked.output.find("\nsaved: "), std::string::npos) << blocked.output;

  // A save file nobody can open (a loop of links) is left alone, and the run says it kept to memory.
  TempDataDir loop("summary-loop");
  std::filesystem::create_symlink("prefs.json", loop.path / "prefs.json");
  const ProgramResult unread = RunGame("--headless --autoplay --games 1 --seed 8 --data-dir '" + loop.path.string() + "'");
  EXPECT_NE(unread.output.find("not saved: the save file could not be read, so this run kept to memory"),
            std::string::npos)
      << unread.output;
}

// Stopped by the frame count in the middle of the first game (two seconds in, Play was pressed):
// that game is not counted as played.
TEST(HeadlessSummary, AGameCutShortByTheFrameLimitIsNamedAsStillOn) {
  TempDataDir data("summary-cut");
  const ProgramResult r = RunGame("--headless --autoplay --frames 120 --seed 1 --data-dir '" + data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("a game was still on when the run stopped"), std::string::npos) << r.output;
}

}  // namespace
