#include "diagnostics/bot/AutoPlayer.h"

#include "frame/TitleScript.h"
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

  // The title: look a moment, then press Play.
  if (!game->IsGameStart()) {
    resultSeen_ = false;
    if (waitUntil_ == 0) waitUntil_ = frame + random.Range(kThinkMin, kThinkMax);
    if (frame < waitUntil_) return;
    waitUntil_ = 0;
    glm::vec2 play;
    if (ButtonPoint("PlayButton", play)) {
      TapAt(out, play);
    } else if (auto* title = eng::Engine::Current().FindObjectOfType<TitleScript>()) {
      title->ClickPlayButton();  // a screen without drawn buttons
    }
    ++stats_.gamesStarted;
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

  // Playing: one decision per released pen.
  PenCatchPlayer* hand = players->GetPlayer();
  if (!hand || !hand->droped || hand->pushed) return;
  const void* pen = hand->penObject.Get();
  if (pen != plannedPen_) {
    plannedPen_ = pen;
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
  if (tapFrame_ < 0 && hand->isStay) tapFrame_ = frame + random.Range(0, 3);
  if (tapFrame_ >= 0 && frame >= tapFrame_) {
    TapAt(out, middle);
    ++stats_.tapsInGame;
    tapFrame_ = -2;
  }
}

}  // namespace bot
