#pragma once
// A bot that plays game after game through the touch list: it taps Play on
// the title, taps to catch each pen, and taps the result button afterwards.
// Everything random it does comes from the game's one seeded random source,
// so a seed replays the same games.
//
// How it times the catching tap is its play setting (BotPlay):
//   Player   a model of a person at the screen, the default. It sees only what
//            is drawn: the pen's and the hand's positions on screen (through
//            the game camera's WorldToScreenPoint). From the last few frames
//            it estimates how fast the pen is falling, and when the pen's
//            predicted arrival at the hand is one typical reaction time away
//            it decides to tap; the tap lands after a reaction delay drawn
//            from a human reaction-time distribution (log-normal, median
//            0.25 s). Its misses come from that spread and from the pen
//            speeding up after it judged the speed, as a player's do, so its
//            counts show how hard the waves are.
//   Perfect  reads the hand's own state and taps 0 to 2 frames after the pen
//            enters the catch zone: perfect timing. Such play never misses,
//            so a chance of a slip per pen (1 - skill: a tap as the pen is
//            released, or none) lets its games end.
// The cut-food cook follows the same setting (CutFoodBot): Player cuts by
// eye, Perfect by the slicer's geometry.
#include <cstdint>
#include <deque>
#include <functional>

#include <glm/vec2.hpp>

#include "diagnostics/bot/CutFoodBot.h"
#include "diagnostics/bot/MenuPlayer.h"
#include "diagnostics/bot/SkinVisit.h"
#include "platform/engine/Ref.h"
#include "platform/input/TouchSource.h"

class PenCatchPlayer;
namespace eng {
class GameObject;
}

namespace bot {

enum class BotPlay { Player, Perfect };
// Which games the bot starts from the title.
enum class BotGames { Both, PenCatch, CutFood };

struct AutoPlayerStats {
  int gamesStarted = 0;
  int gamesFinished = 0;
  int tapsInGame = 0;
  int cutFoodGamesStarted = 0;
  int cutFoodGamesFinished = 0;
  int swipes = 0;
};

// The person the Player setting models.
struct PlayerModel {
  float reactionMedian = 0.25f;  // seconds from deciding to tap to the finger down
  float reactionSpread = 0.2f;   // standard deviation of the delay's logarithm
  int speedFrames = 6;           // frames of sight the speed is judged from
};

// The share of pens the Perfect setting plays without a slip.
constexpr float kPerfectSkill = 0.85f;

class AutoPlayer final : public eng::input::TouchSource {
 public:
  explicit AutoPlayer(BotPlay play = BotPlay::Player, float perfectSkill = kPerfectSkill, PlayerModel model = {},
                      CutFoodEye eye = {})
      : play_(play),
        skill_(perfectSkill),
        model_(model),
        cutFood_(play == BotPlay::Perfect ? CutFoodBot::Cook::Oracle : CutFoodBot::Cook::Person, CutFoodAim{}, eye) {}

  void Collect(std::int64_t frame, const eng::ScreenInfo& screen, eng::input::SourceFrame& out) override;

  BotPlay play() const { return play_; }
  const AutoPlayerStats& stats() const { return stats_; }
  const MenuStats& menuStats() const { return menus_.stats(); }
  MenuPlayer& menus() { return menus_; }
  // The visits to the skin-select screen between games.
  SkinVisit& skinVisit() { return skinVisit_; }
  // Called once whenever a game has ended and its result is on screen.
  std::function<void(int count)> onGameFinished;
  // Called once whenever a cut-food game's result is on screen, with its score.
  std::function<void(int score)> onCutFoodFinished;
  // Both: the title alternates the two games, pen catch first.
  BotGames games = BotGames::Both;
  const CutFoodBot& cutFood() const { return cutFood_; }

 private:
  struct Sighting {
    double time;  // seconds, unscaled
    float y;      // the pen's screen height, pixels
  };

  void TapAt(eng::input::SourceFrame& out, const glm::vec2& where);
  bool ButtonPoint(const char* objectName, glm::vec2& where) const;
  void PlayPerfect(std::int64_t frame, PenCatchPlayer& hand, const glm::vec2& middle, eng::input::SourceFrame& out);
  void PlayAsPlayer(PenCatchPlayer& hand, const glm::vec2& middle, eng::input::SourceFrame& out);
  float ReactionDelay();

  BotPlay play_;
  float skill_;
  PlayerModel model_;
  AutoPlayerStats stats_;
  MenuPlayer menus_;  // options and dialogs
  CutFoodBot cutFood_;
  void PlayCutFood(std::int64_t frame, const eng::ScreenInfo& screen, eng::input::SourceFrame& out);
  bool cutFoodResultSeen_ = false;
  std::int64_t waitUntil_ = 0;     // no decision before this frame
  bool upPending_ = false;
  glm::vec2 lastTap_{0.0f};  // where the finger lifts
  bool resultSeen_ = false;
  SkinVisit skinVisit_;

  // Perfect play.
  // Pens are told apart by weak handles, not addresses: a new pen may be made
  // where the last one was freed.
  std::int64_t tapFrame_ = -1;              // planned tap for the pen in play
  eng::Ref<eng::GameObject> plannedPen_;  // the pen object the plan is for

  // The player model.
  eng::Ref<eng::GameObject> watchedPen_;  // the pen on screen
  bool penDone_ = false;              // tapped for this pen already
  std::deque<Sighting> sightings_;    // the last speedFrames positions
  bool decided_ = false;
  double tapTime_ = 0.0;  // when the decided tap lands
};

}  // namespace bot
