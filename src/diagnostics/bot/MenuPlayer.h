#pragma once
// The bot's way with the menus: now and then it opens the option dialog from
// the title, flips a switch or two and leaves with the back key; it answers
// the review prompt (mostly "Not now", by button or back key, sometimes
// "Rate now") and taps away notices. While any dialog is up it keeps the
// game bot's hands off the screen behind it.
#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

namespace eng {
class Random;
struct ScreenInfo;
}  // namespace eng

namespace bot {

struct MenuAction {
  enum class Kind { Wait, Tap, Back };
  Kind kind = Kind::Wait;
  glm::vec2 where{0.0f};
};

struct MenuStats {
  int optionsOpened = 0;
  int switchesFlipped = 0;
  int backKeys = 0;
  int promptsAnswered = 0;
  int storeVisits = 0;
  int noticesClosed = 0;
};

class MenuPlayer {
 public:
  // Chance, per visit of the title, of a look at the options first.
  float optionChance = 0.3f;
  // Chance that a review prompt is answered with "Rate now".
  float rateChance = 0.15f;

  // What to do this frame, or nothing when no menu or dialog is the bot's concern.
  std::optional<MenuAction> Decide(std::int64_t frame, const eng::ScreenInfo& screen, bool onTitle,
                                   eng::Random& random);
  const MenuStats& stats() const { return stats_; }

 private:
  std::optional<MenuAction> AnswerGeneralDialog(std::int64_t frame, const eng::ScreenInfo& screen,
                                                eng::Random& random);
  std::optional<MenuAction> UseOptions(std::int64_t frame, eng::Random& random);
  bool Thinking(std::int64_t frame, eng::Random& random);

  MenuStats stats_;
  std::int64_t waitUntil_ = 0;  // no decision before this frame
  bool titleVisitDecided_ = false;
  int optionSteps_ = 0;          // presses made in the open option dialog
  const void* optionDialog_ = nullptr;
};

}  // namespace bot
