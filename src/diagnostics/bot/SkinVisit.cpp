/*
 * Plays a visit to the skin screen as a state machine spread over many frames, adding touches or
 * the back key to the input frame. Collect first finishes a tap or drag already begun, then waits
 * out the pause set by Think, and only then acts on step_. A full visit goes through Open, Look,
 * ScrollOut, ScrollBack, Pick, Leave and Closing before it returns to Idle. A true result claims
 * the frame even when no input was added.
 */
#include "diagnostics/bot/SkinVisit.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/Button.h"
#include "save/GameSaveData.h"
#include "skins/ScrollManager.h"
#include "skins/SkinListManager.h"
#include "skins/SkinSelectScene.h"

namespace bot {
namespace {

constexpr std::int64_t kVisitFrames = 1200;

// Bit i stands for skin i, so skins 0 and 3 give 9. Pick masks two such sets to find what is new.
unsigned UnlockedBits() {
  unsigned bits = 0;
  for (int i = 0; i < 8; ++i)
    if (GameSaveData::IsUnlockSkin(i)) bits |= 1u << i;
  return bits;
}

// A result has earned a skin: unlocked as the result showed (the Skin
// button's badge says so), or not yet unlocked at all.
bool UnlockDue() {
  if (const SkinListManager* list = SkinListManager::Instance(); list && list->HasNewSkinBadge()) return true;
  const int all = GameSaveData::GetAllLevel(), high = GameSaveData::GetHighLevel();
  for (int i = 0; i < 8; ++i)
    if (!GameSaveData::IsUnlockSkin(i) && SkinListManager::IsQualified(i, all, high)) return true;
  return false;
}

// Looked up on the title as well, before the screen is shown, so finding it does not mean it is
// open; IsShown tells that.
SkinSelectScene* Screen() { return eng::Engine::Current().FindObjectOfType<SkinSelectScene>(true); }

// Where an object with a toolkit button is on the screen.
bool PointOf(const eng::GameObject* o, glm::vec2& where) {
  auto* button = o ? o->GetComponent<eng::render::Button>() : nullptr;
  const eng::Camera* camera = button ? button->ViewingCamera() : nullptr;
  if (!camera || !o->activeInHierarchy()) return false;
  const glm::vec3 p = camera->WorldToScreenPoint(o->transform().position());
  where = {p.x, p.y};
  return true;
}

// Button positions still change while the panel moves, so steps that depend on them wait for this.
// A missing scroll manager counts as at rest and cannot stall the visit.
bool PanelAtRest(const SkinSelectScene& s) {
  const ScrollManager* scroll = s.scrollManager.Get();
  return !scroll || (!scroll->IsScrollFlg() && !scroll->IsGliding() && !scroll->IsTouchFlg());
}

}  // namespace

void SkinVisit::Think(std::int64_t frame, int least, int most) {
  waitUntil_ = frame + eng::Engine::Current().random().Range(least, most);
}

// Only puts the finger down. lift_ makes the next Collect call send the matching Up at the same
// point, so a tap takes two frames.
void SkinVisit::Press(eng::input::SourceFrame& out, const glm::vec2& where) {
  out.touches.push_back({eng::input::TouchEvent::Kind::Down, 0, where});
  fingerAt_ = where;
  lift_ = true;
}

// The remaining frames are played by later Collect calls. The result is true so that a step can
// return it as its own claim on the frame.
bool SkinVisit::StartDrag(std::int64_t frame, const glm::vec2& from, const glm::vec2& by, eng::input::SourceFrame& out) {
  dragFrom_ = from;
  dragBy_ = by;
  dragFrames_ = 10 + eng::Engine::Current().random().Range(0, 8);
  dragStart_ = frame;
  DragFrame(frame, out);  // the finger goes down now
  return true;
}

// One frame of the drag under way: down, evenly along, up.
void SkinVisit::DragFrame(std::int64_t frame, eng::input::SourceFrame& out) {
  // With dragFrames_ at 10, k = 0 is the Down, k = 5 is halfway, k = 10 reaches the end and k = 11
  // lifts the finger there.
  const std::int64_t k = frame - dragStart_;
  if (k == 0) {
    out.touches.push_back({eng::input::TouchEvent::Kind::Down, 0, dragFrom_});
  } else if (k <= dragFrames_) {
    const float t = static_cast<float>(k) / static_cast<float>(dragFrames_);
    out.touches.push_back({eng::input::TouchEvent::Kind::Move, 0, dragFrom_ + dragBy_ * t});
  } else {
    out.touches.push_back({eng::input::TouchEvent::Kind::Up, 0, dragFrom_ + dragBy_});
    // -1 marks that no drag is running, since frame 0 is a valid start.
    dragStart_ = -1;
  }
}

bool SkinVisit::Collect(std::int64_t frame, int gamesFinished, const eng::ScreenInfo& screen,
                        eng::input::SourceFrame& out) {
  // Touches under way come before every other check, even the one for a vanished screen; otherwise
  // a finger could stay down without its Up.
  if (lift_) {
    out.touches.push_back({eng::input::TouchEvent::Kind::Up, 0, fingerAt_});
    lift_ = false;
    return true;
  }
  if (dragStart_ >= 0) {
    DragFrame(frame, out);
    return true;
  }
  SkinSelectScene* skins = Screen();
  if (step_ == Step::Idle) {
    // With everyGames at 3, a count of 6 brings a visit, while 7 does so only if an unlock is due.
    // The comparison with lastVisitGames_ prevents a second visit at the same count.
    const bool due = gamesFinished > 0 && gamesFinished != lastVisitGames_ &&
                     (gamesFinished % everyGames == 0 || UnlockDue());
    if (!skins || !due) return false;
    // Recorded at the start, so a visit that breaks off early is not repeated until another game
    // is finished.
    lastVisitGames_ = gamesFinished;
    visitStart_ = frame;
    step_ = Step::Open;
    Think(frame, 10, 30);
    return true;
  }
  if (!skins) {
    step_ = Step::Idle;
    return false;
  }
  if (frame < waitUntil_) return true;
  // A visit that drags on (a tap that never lands) ends at the return button.
  if (step_ != Step::Leave && step_ != Step::Closing && frame > visitStart_ + kVisitFrames) step_ = Step::Leave;
  const glm::vec2 gridPoint(screen.width * 0.5f, screen.height * 0.42f);
  switch (step_) {
    case Step::Open: {
      glm::vec2 at;
      if (!PointOf(eng::Engine::Current().Find("SkinButton"), at)) {
        step_ = Step::Idle;  // no drawn title: nothing to visit
        return false;
      }
      Press(out, at);
      ++visits_;
      step_ = Step::Look;
      Think(frame, 20, 50);
      return true;
    }
    case Step::Look:
      if (!skins->IsShown()) {
        step_ = Step::Idle;  // the tap missed; try after the next games
        return false;
      }
      // ScrollOut is not reached until the finger is up, because Collect serves the running drag
      // first.
      step_ = Step::ScrollOut;
      return StartDrag(frame, gridPoint, {-screen.width * 0.35f, 0.0f}, out);
    case Step::ScrollOut:
      if (!PanelAtRest(*skins)) return true;
      step_ = Step::ScrollBack;
      Think(frame, 10, 30);
      return true;
    case Step::ScrollBack:
      step_ = Step::Pick;
      // Back to the start half of the time; the target is found wherever the panel is.
      if (eng::Engine::Current().random().Range(0, 2) == 0)
        return StartDrag(frame, gridPoint, {screen.width * 0.35f, 0.0f}, out);
      return true;
    case Step::Pick: {
      if (!PanelAtRest(*skins)) return true;
      // Skins unlocked since the last visit, by a result or by this opening.
      const unsigned fresh = UnlockedBits() & ~unlockedBefore_;
      // The skin in use is the default. The loop keeps the last match, so if skins 2 and 5 are
      // both new, 5 is the target.
      int target = GameSaveData::GetSelectSkinNo();
      for (int i = 0; i < 8; ++i)
        if (fresh & (1u << i)) target = i;
      SkinSelectBtn* button = nullptr;
      for (int n = 0; n < 8; ++n)
        if (SkinSelectBtn* b = skins->ButtonAt(n); b && b->uniformNo == target) button = b;
      glm::vec2 at;
      if (!button || !PointOf(&button->Button()->gameObject(), at)) {
        // Without a button to tap the visit just leaves, and no pick is counted.
        step_ = Step::Leave;
        return true;
      }
      if (at.x < 40.0f || at.x > static_cast<float>(screen.width) - 40.0f) {
        // Off the screen: bring it into view first.
        step_ = Step::Pick;
        // A button past the right edge needs the grid moved left: on a screen 1000 wide, one at
        // 1200 gives a drag of -400. Pick then runs again and measures afresh, as one drag may not
        // be enough.
        return StartDrag(frame, gridPoint, {at.x < 40.0f ? screen.width * 0.4f : -screen.width * 0.4f, 0.0f}, out);
      }
      Press(out, at);
      ++picks_;
      step_ = Step::Leave;
      Think(frame, 20, 50);
      return true;
    }
    case Step::Leave: {
      glm::vec2 at;
      // One time in three the back key is used. Otherwise the return button is tapped, or its
      // handler called directly when it has no point on the screen.
      if (eng::Engine::Current().random().Range(0, 3) == 0) {
        out.backPressed = true;
      } else if (PointOf(eng::Engine::Current().Find("ReturnButton"), at)) {
        Press(out, at);
      } else {
        skins->ClickReturnButton();
      }
      // Taken on the way out, so unlocks seen during this visit do not count as fresh in the next
      // one.
      unlockedBefore_ = UnlockedBits();
      step_ = Step::Closing;
      Think(frame, 10, 20);
      return true;
    }
    case Step::Closing:
      // Still shown after the pause means the attempt did not close the screen, so Leave is tried
      // again.
      if (skins->IsShown()) {
        step_ = Step::Leave;
        return true;
      }
      step_ = Step::Idle;
      return false;
    case Step::Idle: break;
  }
  return false;
}

}  // namespace bot
