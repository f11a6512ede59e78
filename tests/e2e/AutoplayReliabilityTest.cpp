#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

// A thousand games in a row by the bot (a hundred under the sanitizers): every
// one starts, ends and is saved, and nothing logs an error or a warning on the way.
TEST(AutoplayReliabilityTest, AThousandBotGamesAreAllPlayedAndSaved) {
  TempDataDir data("reliability");
  const int games = LongRunGames(1000);
  const ProgramResult r = RunGame("--headless --autoplay --games " + std::to_string(games) +
                                  " --seed 21 --log --data-dir '" + data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output.substr(r.output.find("[error]"), 300);
  EXPECT_EQ(r.output.find("[warning]"), std::string::npos) << r.output.substr(r.output.find("[warning]"), 300);

  std::ifstream lines(data.path / "analytics.jsonl");
  int started = 0, finished = 0, cutStarted = 0, cutFinished = 0;
  long total = 0;
  int best = 0;
  for (std::string line; std::getline(lines, line);) {
    const auto event = nlohmann::json::parse(line);
    const bool cutFood = event["level"] == "CutFood";  // every other game is a cut-food game
    if (event["event"] == "game_started") {
      ++(cutFood ? cutStarted : started);
      continue;
    }
    if (cutFood) {
      ++cutFinished;
      EXPECT_GE(event["score"].get<double>(), 0.0);
      continue;
    }
    ++finished;
    const std::string level = event["level"];
    const int count = std::stoi(level.substr(level.find('_') + 1));
    EXPECT_GE(count, 1);
    total += count;
    best = std::max(best, count);
  }
  EXPECT_EQ(finished + cutFinished, games);
  EXPECT_EQ(cutFinished, games / 2);
  EXPECT_GE(started, finished);
  EXPECT_LE(started, finished + 1);
  EXPECT_GE(cutStarted, cutFinished);
  EXPECT_LE(cutStarted, cutFinished + 1);

  eng::prefs::PreferenceStore saved = eng::prefs::PreferenceStore::InFolder(data.path);
  ASSERT_EQ(saved.Load(), eng::prefs::LoadOutcome::Loaded);
  EXPECT_EQ(saved.GetInt("PREF_ALL_LEVEL"), total) << "every game's count is in the total";
  EXPECT_EQ(saved.GetInt("PREF_HIGH_LEVEL"), best);
}

TEST(AutoplayReliabilityTest, TheSameSeedPlaysTheSameGames) {
  TempDataDir a("replay-a"), b("replay-b");
  for (const TempDataDir* d : {&a, &b})
    ASSERT_EQ(RunGame("--headless --autoplay --games 20 --seed 77 --data-dir '" + d->path.string() + "'").exitCode, 0);
  auto slurp = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(slurp(a.path / "analytics.jsonl"), slurp(b.path / "analytics.jsonl"));
  EXPECT_EQ(slurp(a.path / "prefs.json"), slurp(b.path / "prefs.json"));
  EXPECT_FALSE(slurp(a.path / "analytics.jsonl").empty());
}

// The player model is the default; perfect play is asked for by name, and a name
// the program does not know stops it before it plays.
TEST(AutoplayReliabilityTest, BothBotSettingsPlayAndAnUnknownOneIsRefused) {
  TempDataDir player("bot-player"), perfect("bot-perfect"), unset("bot-default");
  const auto run = [](const TempDataDir& d, const std::string& bot) {
    return RunGame("--headless --autoplay --bot-games pencatch --games 10 --seed 8 " + bot + " --data-dir '" +
                   d.path.string() + "'");
  };
  const ProgramResult asPlayer = run(player, "--bot player");
  const ProgramResult asPerfect = run(perfect, "--bot perfect");
  const ProgramResult byDefault = run(unset, "");
  for (const ProgramResult* r : {&asPlayer, &asPerfect, &byDefault}) {
    EXPECT_EQ(r->exitCode, 0) << r->output;
    EXPECT_NE(r->output.find("games played: 10 "), std::string::npos) << r->output;
  }
  EXPECT_EQ(asPlayer.output, byDefault.output.substr(0, byDefault.output.find("save file:")) +
                                 asPlayer.output.substr(asPlayer.output.find("save file:")))
      << "the default is the player model";
  EXPECT_NE(asPlayer.output.substr(0, asPlayer.output.find("save file:")),
            asPerfect.output.substr(0, asPerfect.output.find("save file:")));
  const ProgramResult unknown = RunGame("--headless --autoplay --bot godlike --games 1");
  EXPECT_NE(unknown.exitCode, 0);
  EXPECT_NE(unknown.output.find("--bot"), std::string::npos) << unknown.output;
}

// The balance report's knobs: the modelled person's reaction and the cook's
// eye. Their defaults are the bot's own (the same games as without them), other
// values play other games, and they are refused without the bot or out of range.
TEST(AutoplayReliabilityTest, ThePlayerModelsReactionAndAimChangeOnlyWhenAsked) {
  const auto run = [](const std::string& knobs, const char* name) {
    TempDataDir d(name);
    const ProgramResult r =
        RunGame("--headless --autoplay --games 6 --seed 4 " + knobs + " --data-dir '" + d.path.string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output.substr(0, r.output.find("save file:"));
  };
  const std::string plain = run("", "knobs-plain");
  EXPECT_EQ(run("--bot-reaction 0.25 --bot-aim 0.03", "knobs-defaults"), plain);
  const std::string slow = run("--bot-reaction 0.6", "knobs-slow");
  const std::string blind = run("--bot-aim 0.3", "knobs-blind");
  EXPECT_NE(slow, plain);
  EXPECT_NE(blind, plain);
  // The reaction moves the pen-catch counts, the aim the cut-food points.
  const auto lines = [](const std::string& out, const char* start) {
    std::string kept;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(start, 0) == 0) kept += line + "\n";
    return kept;
  };
  EXPECT_NE(lines(slow, "game "), lines(plain, "game "));
  EXPECT_NE(lines(blind, "cut-food game "), lines(plain, "cut-food game "));
  for (const char* bad : {"--headless --bot-reaction 0.3 --frames 10", "--headless --bot-aim 0.1 --frames 10",
                          "--headless --autoplay --games 1 --bot-reaction 0", "--headless --autoplay --games 1 --bot-aim -2"}) {
    const ProgramResult r = RunGame(bad);
    EXPECT_EQ(r.exitCode, 2) << bad << "\n" << r.output;
    EXPECT_NE(r.output.find("--bot-"), std::string::npos) << bad << "\n" << r.output;
  }
}

}  // namespace

// Ten minutes of play by the bot, menus included: it looks at the options now
// and then and flips a switch there, and answers the review prompts; the save
// keeps what it set and nothing logs an error.
TEST(AutoplayReliabilityTest, TenMinutesOfBotPlayUseTheOptionsAndThePrompt) {
  TempDataDir data("menus");
  // Pen catch only: its title is where the bot visits the menus.
  const ProgramResult r = RunGame("--headless --autoplay --bot-games pencatch --frames 36000 --seed 21 --log --data-dir '" +
                                  data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 2000);
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output.substr(r.output.find("[error]"), 300);
  EXPECT_NE(r.output.find("OtherClose : BACK_KEY"), std::string::npos) << "a dialog left with the back key";
  eng::prefs::PreferenceStore saved = eng::prefs::PreferenceStore::InFolder(data.path);
  ASSERT_EQ(saved.Load(), eng::prefs::LoadOutcome::Loaded);
  EXPECT_TRUE(saved.HasKey("PREF_SE_FLG"));
  EXPECT_GE(saved.GetInt("SAVE_REVIEW_COUNT1", 0), 3);
}
