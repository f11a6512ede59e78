// The bot's cut-food games through the whole program: ten minutes of play
// alternating with pen catch without an error line, the same seed cutting the
// same shares twice, and two hundred cut-food games in a row all finished and
// their points saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "ProgramRun.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

// The "cut: guest" lines of a run's log, in order.
std::vector<std::string> CutLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.find("] cut: guest") != std::string::npos) lines.push_back(line);
  return lines;
}

// Seed 2's 65th game cuts a yellow watermelon into four: a thin piece lies
// next to the blade while the knife's push grows, the case that once pressed
// a piece down through the board and out of sight.
TEST(CutFoodAutoplayRun, AThinPieceBesideTheKnifesPushStaysOnTheBoard) {
  TempDataDir data("cutfood-thin-piece");
  const ProgramResult r = RunGame("--headless --autoplay --bot-games cutfood --games 66 --seed 2 --log --data-dir '" +
                                  data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
  ASSERT_NE(r.output.find("food: WaterMelon_Yellow"), std::string::npos) << "the run still meets the thin pieces";
  EXPECT_EQ(r.output.find("left the view"), std::string::npos)
      << r.output.substr(std::max<std::size_t>(r.output.find("left the view"), 120) - 120, 300);
}

TEST(CutFoodAutoplayRun, TenMinutesOfBotPlayFinishSeveralCutFoodGamesWithoutAnError) {
  TempDataDir data("cutfood-long");
  const ProgramResult r =
      RunGame("--headless --autoplay --frames 36000 --seed 5 --log --data-dir '" + data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output.substr(r.output.find("[error]"), 300);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.output, m, std::regex(R"(cut-food games played: (\d+))"))) << r.output;
  EXPECT_GE(std::stoi(m[1]), 3);
  // The bot's cuts are near the asked share, but not all exact.
  const std::vector<std::string> cuts = CutLines(r.output);
  std::set<std::string> grades;
  const std::regex grade(R"(grade (\w+))");
  for (const std::string& c : cuts)
    if (std::smatch g; std::regex_search(c, g, grade)) grades.insert(g[1]);
  EXPECT_GE(cuts.size(), 20u);
  EXPECT_GE(grades.size(), 2u) << "results vary";
  EXPECT_TRUE(grades.count("PERFECT") || grades.count("EXCELLENT"));
}

TEST(CutFoodAutoplayRun, TheSameSeedCutsTheSameSharesForTheSamePoints) {
  TempDataDir a("cutfood-seed-a"), b("cutfood-seed-b"), c("cutfood-seed-c");
  const auto run = [](const TempDataDir& d, const char* seed) {
    return RunGame(std::string("--headless --autoplay --bot-games cutfood --games 3 --log --seed ") + seed +
                   " --data-dir '" + d.path.string() + "'");
  };
  const ProgramResult first = run(a, "31"), second = run(b, "31"), other = run(c, "32");
  ASSERT_EQ(first.exitCode, 0) << first.output.substr(0, 2000);
  const std::vector<std::string> cuts = CutLines(first.output);
  ASSERT_GE(cuts.size(), 9u);
  EXPECT_EQ(cuts, CutLines(second.output));
  EXPECT_NE(cuts, CutLines(other.output)) << "another seed, other cuts";
  eng::prefs::PreferenceStore sa = eng::prefs::PreferenceStore::InFolder(a.path), sb = eng::prefs::PreferenceStore::InFolder(b.path);
  ASSERT_EQ(sa.Load(), eng::prefs::LoadOutcome::Loaded);
  ASSERT_EQ(sb.Load(), eng::prefs::LoadOutcome::Loaded);
  EXPECT_GT(sa.GetInt("HAVE_POINT", 0), 0);
  EXPECT_EQ(sa.GetInt("HAVE_POINT", 0), sb.GetInt("HAVE_POINT", 1));
  EXPECT_EQ(sa.GetString("PREF_SELECT_CHARA_NO_ARRAY", ""), sb.GetString("PREF_SELECT_CHARA_NO_ARRAY", "x"));
}

// Two hundred cut-food games (twenty under the sanitizers): every one finishes
// and its points are saved.
TEST(CutFoodAutoplayRun, TwoHundredCutFoodGamesAreAllPlayedAndTheirPointsSaved) {
  TempDataDir data("cutfood-200");
  const int games = LongRunGames(200);
  const ProgramResult r = RunGame("--headless --autoplay --bot-games cutfood --games " + std::to_string(games) +
                                  " --seed 12 --log --data-dir '" + data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output.substr(r.output.find("[error]"), 300);
  EXPECT_EQ(r.output.find("[warning]"), std::string::npos) << r.output.substr(r.output.find("[warning]"), 300);
  std::ifstream lines(data.path / "analytics.jsonl");
  int started = 0, finished = 0;
  double points = 0.0;
  for (std::string line; std::getline(lines, line);) {
    const auto event = nlohmann::json::parse(line);
    EXPECT_EQ(event["level"], "CutFood");
    if (event["event"] == "game_started") {
      ++started;
    } else {
      ++finished;
      points += event["score"].get<double>();
    }
  }
  EXPECT_EQ(finished, games);
  EXPECT_LE(started, finished + 1);
  eng::prefs::PreferenceStore saved = eng::prefs::PreferenceStore::InFolder(data.path);
  ASSERT_EQ(saved.Load(), eng::prefs::LoadOutcome::Loaded);
  EXPECT_EQ(saved.GetInt("HAVE_POINT"), static_cast<int>(points)) << "every game's points are saved";
}

// Nine-guest games as a person plays them, some ending by time-up: every cut
// is graded before its game's end, the cuts add up to each game's score, the
// saved points hold every game's score, no guest kind comes twice in a row,
// and nothing leaves the view (that would be a warning line).
TEST(CutFoodAutoplayRun, NineGuestGamesEndingInTimeUpsBankEveryCut) {
  TempDataDir data("cutfood-nine");
  {
    std::ofstream prefs(data.path / "prefs.json");
    prefs << R"({"format": 1, "values": {"PREF_HIGH_LEVEL": {"int": 7}, "PREF_PLAY_TUTORIAL": {"int": 1}}})";
  }
  const ProgramResult r = RunGame("--headless --autoplay --bot-games cutfood --games 40 --seed 7 --log --data-dir '" +
                                  data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output.substr(r.output.find("[error]"), 300);
  EXPECT_EQ(r.output.find("[warning]"), std::string::npos) << r.output.substr(r.output.find("[warning]"), 300);
  const std::regex cut(R"(\] cut: guest (\d+) kind (\d+) .* points (\d+))"), end(R"(\] CutFood end: score (\d+))");
  std::istringstream in(r.output);
  int games = 0, timeUps = 0, gamePoints = 0, lastKind = -1, totals = 0, guests = 0;
  bool ended = false;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, cut)) {
      EXPECT_FALSE(ended) << "a cut graded after its game ended: " << line;
      EXPECT_NE(std::stoi(m[2]), lastKind) << "the same guest twice in a row: " << line;
      lastKind = std::stoi(m[2]);
      gamePoints += std::stoi(m[3]);
      ++guests;
    } else if (line.find("] CutFood start:") != std::string::npos) {
      EXPECT_NE(line.find("guests 9"), std::string::npos) << line;
      ended = false;
      gamePoints = 0;
    } else if (line.find("] TimeUpEnd") != std::string::npos) {
      ++timeUps;
      lastKind = -1;  // the guest waiting next was made, but never served
    } else if (std::regex_search(line, m, end)) {
      ended = true;
      ++games;
      EXPECT_EQ(std::stoi(m[1]), gamePoints) << "game " << games << ": its cuts add up to its score";
      totals += std::stoi(m[1]);
    }
  }
  EXPECT_EQ(games, 40);
  EXPECT_GE(timeUps, 1) << "some games run out of time";
  EXPECT_LT(guests, 40 * 9) << "and leave guests unserved";
  eng::prefs::PreferenceStore saved = eng::prefs::PreferenceStore::InFolder(data.path);
  ASSERT_EQ(saved.Load(), eng::prefs::LoadOutcome::Loaded);
  EXPECT_EQ(saved.GetInt("HAVE_POINT"), totals) << "the saved points rise by exactly the games' scores";
}

}  // namespace
