#include "diagnostics/bot/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "cutfood/CutFoodGameManager.h"
#include "cutfood/ResultManager.h"
#include "screens/TitleScript.h"
#include "frame/scene/SceneManager.h"
#include "pencatch/PenCatchGameManager.h"
#include "pencatch/PenCatchPlayer.h"
#include "pencatch/PenCatchPlayerManager.h"
#include "pencatch/PenCatchResultManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/Button.h"

namespace bot {
namespace {

constexpr int kThinkMin = 20, kThinkMax = 60;  // frames spent looking at a screen before tapping
constexpr float kFallingPixelsPerSecond = 30.0f;  // slower than this, the pen is not seen to fall
constexpr float kTwoPi = 6.28318530718f;

bool IsActive(const eng::Ref<eng::GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

void AutoPlayer::TapAt(eng::input::SourceFrame& out, const glm::vec2& where) {
  out.touches.push_back({eng::input::TouchEvent::Kind::Down, 0, where});
  upPending_ = true;
  lastTap_ = where;
}

bool AutoPlayer::ButtonPoint(const char* objectName, glm::vec2& where) const {
  eng::GameObject* o = eng::Engine::Current().Find(objectName);
  if (!o) return false;
  auto* button = o->GetComponent<eng::render::Button>();
  const eng::Camera* camera = button ? button->ViewingCamera() : nullptr;
  if (!camera) return false;
  const glm::vec3 p = camera->WorldToScreenPoint(o->transform().position());
  where = {p.x, p.y};
  return true;
}

void AutoPlayer::Collect(std::int64_t frame, const eng::ScreenInfo& screen, eng::input::SourceFrame& out) {
  if (upPending_) {
    // Lift the finger one frame after it went down.
    out.touches.push_back({eng::input::TouchEvent::Kind::Up, 0, lastTap_});
    upPending_ = false;
    return;
  }
  if (!eng::Engine::HasCurrent()) return;
  eng::Random& random = eng::Engine::Current().random();
  auto* scenes = SceneManager::Instance();
  if (scenes && !scenes->GetFadeFlg() && scenes->CheckNowScene(SceneType::CUT_FOOD) &&
      scenes->GetSceneObject(SceneType::CUT_FOOD)) {
    PlayCutFood(frame, screen, out);
    return;
  }
  if (!scenes || scenes->GetFadeFlg() || !scenes->GetSceneObject(SceneType::MAIN_GAME)) return;
  auto* game = PenCatchGameManager::Instance();
  auto* players = PenCatchPlayerManager::Instance();
  auto* result = PenCatchResultManager::Instance();
  if (!game || !players || !result) return;
  const glm::vec2 middle(screen.width * 0.5f, screen.height * 0.5f);

  // Dialogs first: nothing behind an open one is touched.
  if (auto act = menus_.Decide(frame, screen, !game->IsGameStart(), random)) {
    if (act->kind == MenuAction::Kind::Tap) TapAt(out, act->where);
    if (act->kind == MenuAction::Kind::Back) out.backPressed = true;
    return;
  }

  // The title: now and then a look at the skins; then a moment, and Play.
  if (!game->IsGameStart()) {
    resultSeen_ = false;
    if (skinVisit_.Collect(frame, stats_.gamesFinished, screen, out)) return;
    if (waitUntil_ == 0) waitUntil_ = frame + random.Range(kThinkMin, kThinkMax);
    if (frame < waitUntil_) return;
    waitUntil_ = 0;
    // Every other game is a cut-food game.
    const bool cutFood =
        games == BotGames::CutFood || (games == BotGames::Both && stats_.gamesStarted % 2 == 1);
    glm::vec2 play;
    if (ButtonPoint(cutFood ? "CutFoodButton" : "PlayButton", play)) {
      TapAt(out, play);
    } else if (auto* title = eng::Engine::Current().FindObjectOfType<TitleScript>()) {
      if (cutFood)
        title->ClickCutFoodButton();  // a screen without drawn buttons
      else
        title->ClickPlayButton();
    }
    ++stats_.gamesStarted;
    if (cutFood) {
      ++stats_.cutFoodGamesStarted;
      cutFood_.Reset();
      cutFoodResultSeen_ = false;
      waitUntil_ = frame + kThinkMax * 4;  // the fade takes it from here
    }
    return;
  }

  // The result: read it, then press the button for the next game.
  if (game->IsGameEnd()) {
    if (!IsActive(result->rootObj)) return;
    if (!resultSeen_) {
      resultSeen_ = true;
      ++stats_.gamesFinished;
      if (onGameFinished) onGameFinished(game->Score());
      waitUntil_ = frame + random.Range(kThinkMin, kThinkMax);
    }
    if (frame < waitUntil_) return;
    waitUntil_ = frame + kThinkMax * 4;  // one press; the fade takes it from here
    glm::vec2 next;
    if (ButtonPoint("NextButton", next))
      TapAt(out, next);
    else
      result->ClickNextButton();
    return;
  }

  // Playing.
  PenCatchPlayer* hand = players->GetPlayer();
  if (!hand) return;
  if (play_ == BotPlay::Perfect)
    PlayPerfect(frame, *hand, middle, out);
  else
    PlayAsPlayer(*hand, middle, out);
}

// The cut-food screen: swipes while the knife is ready, then the result's button.
void AutoPlayer::PlayCutFood(std::int64_t frame, const eng::ScreenInfo& screen, eng::input::SourceFrame& out) {
  auto* game = CutFoodGameManager::Instance();
  auto* result = ResultManager::Instance();
  if (!game || !result) return;
  eng::Random& random = eng::Engine::Current().random();
  // A swipe under way is finished first: the finger lifts before anything else is touched.
  if (cutFood_.swiping()) {
    cutFood_.Collect(frame, screen, out);
    return;
  }
  if (game->IsGameEnd()) {
    if (!IsActive(result->rootObj)) return;
    if (!cutFoodResultSeen_) {
      cutFoodResultSeen_ = true;
      ++stats_.gamesFinished;
      ++stats_.cutFoodGamesFinished;
      if (onCutFoodFinished) onCutFoodFinished(game->GetScore(0));
      waitUntil_ = frame + random.Range(kThinkMin, kThinkMax);
    }
    if (frame < waitUntil_) return;
    waitUntil_ = frame + kThinkMax * 4;
    glm::vec2 next;
    if (ButtonPoint("NextButton", next))
      TapAt(out, next);
    else
      result->ClickNextButton();
    return;
  }
  if (cutFood_.Collect(frame, screen, out)) stats_.swipes = cutFood_.swipes();
}

// One decision per released pen, from the hand's own state.
void AutoPlayer::PlayPerfect(std::int64_t frame, PenCatchPlayer& hand, const glm::vec2& middle,
                             eng::input::SourceFrame& out) {
  if (!hand.droped || hand.pushed) return;
  eng::Random& random = eng::Engine::Current().random();
  eng::GameObject* pen = hand.penObject.Get();
  if (pen != plannedPen_.Get()) {
    plannedPen_ = hand.penObject;
    tapFrame_ = -1;
    if (random.Value() > skill_) {
      // A slip: half the time too early, half the time not at all.
      if (random.Value() < 0.5f) {
        TapAt(out, middle);
        ++stats_.tapsInGame;
      }
      tapFrame_ = -2;
      return;
    }
  }
  if (tapFrame_ == -2) return;
  if (tapFrame_ < 0 && hand.isStay) tapFrame_ = frame + random.Range(0, 3);
  if (tapFrame_ >= 0 && frame >= tapFrame_) {
    TapAt(out, middle);
    ++stats_.tapsInGame;
    tapFrame_ = -2;
  }
}

// Log-normal: the median times e to the power of a normal draw (Box-Muller).
float AutoPlayer::ReactionDelay() {
  eng::Random& random = eng::Engine::Current().random();
  const float u1 = std::max(random.Value(), 1e-7f);
  const float u2 = random.Value();
  const float z = std::sqrt(-2.0f * std::log(u1)) * std::cos(kTwoPi * u2);
  return model_.reactionMedian * std::exp(model_.reactionSpread * z);
}

// What a player sees and does: the pen's drawn height over the last frames,
// a guess of its speed, a decision one typical reaction time before the
// guessed arrival at the hand, and the tap a drawn reaction delay later.
void AutoPlayer::PlayAsPlayer(PenCatchPlayer& hand, const glm::vec2& middle, eng::input::SourceFrame& out) {
  const eng::GameObject* pen = hand.penObject.Get();
  const eng::Camera* camera = eng::Camera::main();
  if (!pen || !camera) return;
  const double now = eng::Engine::Current().clock().unscaledTime();
  if (pen != watchedPen_.Get()) {  // a new pen on screen
    watchedPen_ = hand.penObject;
    penDone_ = false;
    decided_ = false;
    sightings_.clear();
  }
  if (penDone_) return;
  if (decided_) {
    if (now + 1e-6 >= tapTime_) {
      TapAt(out, middle);
      ++stats_.tapsInGame;
      penDone_ = true;
    }
    return;
  }
  const float penY = camera->WorldToScreenPoint(pen->transform().position()).y;
  const float handY = camera->WorldToScreenPoint(hand.transform().position()).y;
  sightings_.push_back({now, penY});
  while (static_cast<int>(sightings_.size()) > model_.speedFrames) sightings_.pop_front();
  if (sightings_.size() < 2) return;
  const Sighting& first = sightings_.front();
  const double seen = now - first.time;
  if (seen <= 0.0) return;
  const float fallSpeed = static_cast<float>((first.y - penY) / seen);  // pixels per second, down
  if (fallSpeed < kFallingPixelsPerSecond) return;
  const float timeToHand = (penY - handY) / fallSpeed;
  if (timeToHand > model_.reactionMedian) return;
  decided_ = true;
  tapTime_ = now + ReactionDelay();
}

}  // namespace bot
