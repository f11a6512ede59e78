/*
 * Listens to the game's start and finish events, passes each on to the next sink, and turns them
 * into a closing report. Starts and finishes are tallied apart for the pen game and the cut-food
 * game, and Print compares the two tallies to tell whether a game was cut short. Print changes no
 * tally, so it belongs after the last event of the run.
 */
#include "app/RunSummary.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace {

// "本数_12" -> 12; -1 when the text carries no count.
int CountOf(const std::string& levelText) {
  // Takes what follows the last underscore: "本数_12" gives 12, while "本数_", "本数_1x" and a text with
  // no underscore give -1.
  const std::size_t digits = levelText.find_last_of('_');
  if (digits == std::string::npos || digits + 1 >= levelText.size()) return -1;
  char* end = nullptr;
  const long n = std::strtol(levelText.c_str() + digits + 1, &end, 10);
  return *end == '\0' && n >= 0 ? static_cast<int>(n) : -1;
}

// The cut-food game reports itself as "CutFood"; its score is its points.
bool IsCutFood(const std::string& levelText) { return levelText.rfind("CutFood", 0) == 0; }

}  // namespace

void RunSummary::GameStarted(const std::string& levelText) {
  // One tally goes up per start, chosen by the text's prefix, so that each kind of game is
  // compared with its own finishes.
  ++(IsCutFood(levelText) ? cutFoodStarted_ : started_);
  next_.GameStarted(levelText);
}

void RunSummary::GameFinished(bool levelCompleted, double score, const std::string& levelText) {
  // Passed on before the early returns below, so the next sink also gets cut-food games and texts
  // without a count.
  next_.GameFinished(levelCompleted, score, levelText);
  if (IsCutFood(levelText)) {
    cutFoodScores_.push_back(static_cast<int>(score));
    if (announce_) {
      std::fprintf(out_, "cut-food game %zu over: %d points\n", cutFoodScores_.size(), cutFoodScores_.back());
      // Flushed so that the line shows as the game ends, even when out is a buffered pipe or file.
      std::fflush(out_);
    }
    return;
  }
  const int count = CountOf(levelText);
  if (count < 0) return;
  counts_.push_back(count);
  if (announce_) {
    // The count as stored, and what the player's result panel says.
    const int caught = count > 0 ? count - 1 : 0;
    // A count of 5 reads as 4 pens, 2 as 1 pen, and both 1 and 0 as 0 pens.
    std::fprintf(out_, "game %zu over: count %d, %d %s caught\n", counts_.size(), count, caught,
                 caught == 1 ? "pen" : "pens");
    std::fflush(out_);
  }
}

void RunSummary::Print(const SaveReport& save) const {
  std::string games = fmt::format("games played: {}", counts_.size());
  if (!counts_.empty()) {
    games += " (counts";
    for (std::size_t i = 0; i < counts_.size(); ++i) games += fmt::format("{}{}", i == 0 ? " " : ", ", counts_[i]);
    games += fmt::format("; best this run {})", *std::max_element(counts_.begin(), counts_.end()));
  }
  std::fprintf(out_, "%s\n", games.c_str());
  if (cutFoodStarted_ > 0) {
    std::string cut = fmt::format("cut-food games played: {}", cutFoodScores_.size());
    if (!cutFoodScores_.empty()) {
      cut += " (points";
      for (std::size_t i = 0; i < cutFoodScores_.size(); ++i)
        cut += fmt::format("{}{}", i == 0 ? " " : ", ", cutFoodScores_[i]);
      cut += fmt::format("; best this run {})", *std::max_element(cutFoodScores_.begin(), cutFoodScores_.end()));
    }
    std::fprintf(out_, "%s\n", cut.c_str());
  }
  // Three starts against two entries in counts_ bring this line. The two kinds are compared apart,
  // so the numbers of one cannot hide a gap in the other.
  if (started_ > static_cast<int>(counts_.size()) || cutFoodStarted_ > static_cast<int>(cutFoodScores_.size()))
    std::fprintf(out_, "a game was still on when the run stopped\n");
  if (started_ + cutFoodStarted_ == 0) std::fprintf(out_, "no game was started: --autoplay lets the bot play, --script FILE plays your touches\n");
  switch (save.saved) {
    case Saved::InFile:
      std::fprintf(out_, "saved: best count %d, total %d\n", save.best, save.total);
      break;
    case Saved::NotWritten:
      std::fprintf(out_, "not saved: the save file could not be written (best count %d, total %d this run)\n",
                   save.best, save.total);
      break;
    case Saved::NothingYet:
      std::fprintf(out_, "saved: nothing yet (the file is made when a game ends)\n");
      break;
    case Saved::MemoryOnly:
      std::fprintf(out_, "not saved: the save file could not be read, so this run kept to memory (best count %d, total %d)\n",
                   save.best, save.total);
      break;
  }
  // The folder may come from the command line: one line, whatever it holds.
  std::fprintf(out_, "save file: %s\n", eng::Log::OneLine(save.file.string()).c_str());
  std::fflush(out_);
}
