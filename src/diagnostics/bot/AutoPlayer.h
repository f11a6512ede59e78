#pragma once
// A bot that plays game after game through the touch list, as a player does:
// it taps Play on the title, taps when the pen is inside the hand, and taps
// the result button afterwards. Its reaction delays come from the game's one
// seeded random source, so a seed replays the same games.
//
// skill (0 to 1) is the chance that a pen gets a well-timed tap; otherwise the
// bot taps too early (as the pen is released) or not at all.
#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

#include "diagnostics/bot/MenuPlayer.h"
#include "platform/input/TouchSource.h"

namespace bot {

struct AutoPlayerStats {
  int gamesStarted = 0;
  int gamesFinished = 0;
  int tapsInGame = 0;
};

class AutoPlayer final : public eng::input::TouchSource {
 public:
  explicit AutoPlayer(float skill = 0.85f) : skill_(skill) {}

  void Collect(std::int64_t frame, const eng::ScreenInfo& screen, eng::input::SourceFrame& out) override;

  const AutoPlayerStats& stats() const { return stats_; }
  const MenuStats& menuStats() const { return menus_.stats(); }
  MenuPlayer& menus() { return menus_; }
  // Called once whenever a game has ended and its result is on screen.
  std::function<void(int count)> onGameFinished;

 private:
  enum class Plan { None, Tap };
  void TapAt(eng::input::SourceFrame& out, const glm::vec2& where);
  bool ButtonPoint(const char* objectName, glm::vec2& where) const;

  float skill_;
  AutoPlayerStats stats_;
  MenuPlayer menus_;  // options and dialogs
  std::int64_t waitUntil_ = 0;     // no decision before this frame
  std::int64_t tapFrame_ = -1;     // planned tap for the pen in play
  bool upPending_ = false;
  glm::vec2 lastTap_{0.0f};  // where the finger lifts
  const void* plannedPen_ = nullptr;  // the pen object the plan is for
  bool resultSeen_ = false;
};

}  // namespace bot
