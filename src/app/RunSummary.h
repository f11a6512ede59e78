#pragma once
// What a run tells its player when it ends: the games played and their
// counts, the best and total now saved and where the save file is. It sits
// between the game and the analytics file, so it sees every game-finished
// event the game reports (the count is in the event's level text, "本数_N").
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"

class RunSummary final : public eng::analytics::Sink {
 public:
  // Forwards every event to next. With announceEachGame, one line per
  // finished game goes to out as it ends.
  RunSummary(eng::analytics::Sink& next, std::FILE* out, bool announceEachGame)
      : next_(next), out_(out), announce_(announceEachGame) {}

  void GameStarted(const std::string& levelText) override;
  void GameFinished(bool levelCompleted, double score, const std::string& levelText) override;

  const std::vector<int>& Counts() const { return counts_; }
  int GamesStarted() const { return started_; }

  // Where the best count and running total ended up.
  enum class Saved {
    InFile,       // the save file holds them
    NotWritten,   // saving failed: the file holds older values, or none
    MemoryOnly,   // the save file could not be read, so the run never wrote it
    NothingYet,   // no file, and no game has ended to make one
  };
  struct SaveReport {
    Saved saved = Saved::InFile;
    int best = 0;   // the values the game holds at the end
    int total = 0;
    std::filesystem::path file;
  };
  // The closing lines.
  void Print(const SaveReport& save) const;

 private:
  eng::analytics::Sink& next_;
  std::FILE* out_;
  bool announce_;
  int started_ = 0;
  std::vector<int> counts_;
};
