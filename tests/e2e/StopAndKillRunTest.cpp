// The real program stopped from outside while the bot plays: SIGTERM, SIGINT
// and SIGHUP end the run at the end of a frame with its summary and the exit
// code the README gives; SIGKILL at any moment leaves a save that reads back
// whole and an analytics file that never counts a game the save lost.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The game as a child whose standard output we read line by line.
class RunningGame {
 public:
  explicit RunningGame(const std::vector<std::string>& args) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      ::close(out[0]);
      ::close(out[1]);
      ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(PENCATCH_EXE));
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(PENCATCH_EXE, argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    in_ = ::fdopen(out[0], "r");
  }
  ~RunningGame() {
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (in_) std::fclose(in_);
  }
  // The next line, without its newline; false at the end of the output, or
  // once the run has printed more lines than any of these tests waits for (a
  // changed line format must fail the test, not leave it reading an endless run).
  bool ReadLine(std::string& line) {
    line.clear();
    if (!in_ || overran_) return false;
    if (++lines_ > kMaxLines) {
      overran_ = true;
      ADD_FAILURE() << "no expected line within " << kMaxLines << " lines of output";
      return false;
    }
    for (int c; (c = std::fgetc(in_)) != EOF;) {
      if (c == '\n') {
        all_ += line + "\n";
        return true;
      }
      line += static_cast<char>(c);
    }
    all_ += line;
    return !line.empty();
  }
  void Signal(int signal) { ::kill(pid_, signal); }
  // Reads the rest, then the exit status.
  int Wait() {
    if (overran_) ::kill(pid_, SIGKILL);
    std::string line;
    while (ReadLine(line)) {
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
  }
  const std::string& Output() const { return all_; }

 private:
  static constexpr int kMaxLines = 20000;
  pid_t pid_ = -1;
  std::FILE* in_ = nullptr;
  int lines_ = 0;
  bool overran_ = false;
  bool waited_ = false;
  std::string all_;
};

std::vector<std::string> Endless(const fs::path& data, int seed) {
  return {"--headless", "--autoplay", "--games", "1000000", "--seed", std::to_string(seed), "--data-dir",
          data.string()};
}

int PenCount(const std::string& line) {
  static const std::regex game(R"(^game \d+ over: count (\d+), \d+ pens? caught$)");
  std::smatch m;
  return std::regex_match(line, m, game) ? std::stoi(m[1]) : -1;
}

// The counts of the pen-catch games the analytics file reports; every line whole JSON.
int AnalyticsPenTotal(const fs::path& data, int& lines) {
  std::ifstream in(data / "analytics.jsonl");
  int total = 0;
  lines = 0;
  for (std::string line; std::getline(in, line);) {
    ++lines;
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    EXPECT_FALSE(event.is_discarded()) << "a torn line: " << line;
    if (event.is_discarded() || event.value("event", "") != "game_finished") continue;
    const std::string level = event.value("level", "");
    if (level.rfind("本数_", 0) == 0) total += std::stoi(level.substr(std::string("本数_").size()));
  }
  return total;
}

TEST(StopAndKillRun, ASignalStopsTheRunAtAFramesEndWithItsSummaryAndExitCodeThree) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    TempDataDir data("signal");
    RunningGame game(Endless(data.path, 5));
    std::string line;
    int total = 0;
    // Once the first pen-catch game is over, the next one is on.
    while (game.ReadLine(line) && PenCount(line) < 0) {
    }
    total += PenCount(line);
    game.Signal(signal);
    while (game.ReadLine(line)) {
      if (PenCount(line) > 0) total += PenCount(line);
    }
    const int status = game.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << signal << "\n" << game.Output();
    EXPECT_EQ(WEXITSTATUS(status), 3) << game.Output();
    EXPECT_NE(game.Output().find("stopped by SIG"), std::string::npos) << game.Output();
    EXPECT_NE(game.Output().find("saved: best count"), std::string::npos) << game.Output();
    EXPECT_NE(game.Output().find("save file: "), std::string::npos) << game.Output();
    eng::prefs::PreferenceStore saved = eng::prefs::PreferenceStore::InFolder(data.path);
    ASSERT_EQ(saved.Load(), eng::prefs::LoadOutcome::Loaded);
    EXPECT_EQ(saved.GetInt("PREF_ALL_LEVEL"), total) << game.Output();
    int lines = 0;
    EXPECT_EQ(AnalyticsPenTotal(data.path, lines), total);
  }
}

// Kills at moments no frame expects, in both games: after each, the save reads
// back whole, and the analytics file counts no pen-catch game the save lost
// (its total at most the saved one), while the saved one holds no game that was
// not played (at most the sum of the games' own lines).
TEST(StopAndKillRun, KillsAtRandomMomentsInBothGamesNeverTearTheSaveOrCountALostGame) {
  TempDataDir data("kills");
  std::mt19937 random(2024);
  int played = 0;  // sum of the counts of the games' own lines, over every run
  constexpr int kKills = 12;
  for (int k = 0; k < kKills; ++k) {
    RunningGame game(Endless(data.path, 100 + k));
    // Die after 1 to 4 finished games of either kind, as the lines come: the
    // child runs on while we read, so the kill lands anywhere in its frames.
    const int after = std::uniform_int_distribution<int>(1, 4)(random);
    std::string line;
    for (int seen = 0; seen < after && game.ReadLine(line);) {
      if (PenCount(line) > 0) played += PenCount(line);
      if (PenCount(line) > 0 || line.rfind("cut-food game", 0) == 0) ++seen;
    }
    game.Signal(SIGKILL);
    while (game.ReadLine(line)) {
      if (PenCount(line) > 0) played += PenCount(line);
    }
    const int status = game.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before its kill:\n" << game.Output();

    eng::prefs::PreferenceStore saved = eng::prefs::PreferenceStore::InFolder(data.path);
    const eng::prefs::LoadOutcome outcome = saved.Load();
    ASSERT_TRUE(outcome == eng::prefs::LoadOutcome::Loaded || outcome == eng::prefs::LoadOutcome::NoFile)
        << "kill " << k;
    ASSERT_FALSE(fs::exists(data.path / "prefs.json.corrupt-1")) << "kill " << k;
    int lines = 0;
    const int reported = AnalyticsPenTotal(data.path, lines);
    EXPECT_LE(reported, saved.GetInt("PREF_ALL_LEVEL")) << "kill " << k;
    EXPECT_LE(saved.GetInt("PREF_ALL_LEVEL"), played) << "kill " << k;
  }
  // A last run that ends as asked agrees with its file.
  const ProgramResult r = RunGame("--headless --autoplay --games 2 --seed 1 --data-dir '" + data.path.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  eng::prefs::PreferenceStore saved = eng::prefs::PreferenceStore::InFolder(data.path);
  ASSERT_EQ(saved.Load(), eng::prefs::LoadOutcome::Loaded);
  EXPECT_NE(r.output.find("saved: best count " + std::to_string(saved.GetInt("PREF_HIGH_LEVEL")) + ", total " +
                          std::to_string(saved.GetInt("PREF_ALL_LEVEL"))),
            std::string::npos)
      << r.output;
}

}  // namespace
