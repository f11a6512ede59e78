#pragma once
// The bot's visits to the skin-select screen: every few games, and after a
// game whose result earned a skin, it taps Skin
// on the title, looks a moment, scrolls the grid one way and back, picks the
// skin that this visit unlocked last (or the one in use when none was), and
// leaves by the return button or the back key. Its choices come from the
// engine's seeded random source.
#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/input/TouchSource.h"

namespace bot {

class SkinVisit {
 public:
  // Games between visits.
  int everyGames = 3;

  // Called on the title instead of pressing Play: true while the visit wants
  // this frame (it may add touches to `out`).
  bool Collect(std::int64_t frame, int gamesFinished, const eng::ScreenInfo& screen, eng::input::SourceFrame& out);
  int visits() const { return visits_; }
  int picks() const { return picks_; }

 private:
  enum class Step { Idle, Open, Look, ScrollOut, ScrollBack, Pick, Leave, Closing };
  void Press(eng::input::SourceFrame& out, const glm::vec2& where);
  void DragFrame(std::int64_t frame, eng::input::SourceFrame& out);
  bool StartDrag(std::int64_t frame, const glm::vec2& from, const glm::vec2& by, eng::input::SourceFrame& out);
  void Think(std::int64_t frame, int least, int most);

  Step step_ = Step::Idle;
  int lastVisitGames_ = -1;
  std::int64_t waitUntil_ = 0;
  std::int64_t visitStart_ = 0;
  bool lift_ = false;
  glm::vec2 fingerAt_{0.0f};
  // A drag under way: from, by, over frames, the frame it began.
  glm::vec2 dragFrom_{0.0f}, dragBy_{0.0f};
  int dragFrames_ = 0;
  std::int64_t dragStart_ = -1;
  unsigned unlockedBefore_ = 0;  // bit per skin, as the last visit left the screen
  int visits_ = 0, picks_ = 0;
};

}  // namespace bot
