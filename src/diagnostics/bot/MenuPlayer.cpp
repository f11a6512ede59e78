/*
 * Turns the state of the open dialogs into at most one menu action a frame: wait, tap a point or
 * press back. Decide asks the general dialog first, then the option dialog, and only then
 * considers opening the options from the title. An empty result leaves the frame to the caller,
 * while a Wait action claims it without touching anything. These paths share one timer,
 * waitUntil_, through Thinking.
 */
#include "diagnostics/bot/MenuPlayer.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/toolkit/Button.h"
#include "dialogs/DM.h"
#include "dialogs/OptionButton.h"
#include "dialogs/OptionDialog.h"
#include "dialogs/ReviewDialog.h"

namespace bot {
namespace {

constexpr int kThinkMin = 20, kThinkMax = 60;  // frames spent reading a dialog

// Where on the screen a button object is, as the player sees it.
std::optional<glm::vec2> PointOf(const eng::GameObject* o) {
  // No point means there is nothing to tap; callers then fall back to another action or give up.
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  auto* button = o->GetComponent<eng::render::Button>();
  const eng::Camera* camera = button ? button->ViewingCamera() : nullptr;
  if (!camera) return std::nullopt;
  const glm::vec3 p = camera->WorldToScreenPoint(o->transform().position());
  return glm::vec2(p.x, p.y);
}

std::optional<MenuAction> TapOn(const eng::GameObject* o) {
  if (auto p = PointOf(o)) return MenuAction{MenuAction::Kind::Tap, *p};
  return std::nullopt;
}

}  // namespace

// The first call draws a deadline, later calls return true until it comes, and the call that
// reaches it clears the timer for the next decision. A draw of 30 at frame 100 waits through frame
// 129 and acts at 130. Zero stands for no pause running.
bool MenuPlayer::Thinking(std::int64_t frame, eng::Random& random) {
  if (waitUntil_ == 0) waitUntil_ = frame + random.Range(kThinkMin, kThinkMax);
  if (frame < waitUntil_) return true;
  waitUntil_ = 0;
  return false;
}

std::optional<MenuAction> MenuPlayer::Decide(std::int64_t frame, const eng::ScreenInfo& screen, bool onTitle,
                                             eng::Random& random) {
  if (!eng::Engine::HasCurrent()) return std::nullopt;
  eng::Engine& engine = eng::Engine::Current();
  // Being off the title rearms the choice, so the next visit decides afresh.
  if (!onTitle) titleVisitDecided_ = false;

  if (auto act = AnswerGeneralDialog(frame, screen, random)) return act;
  if (auto act = UseOptions(frame, random)) return act;

  if (!onTitle || titleVisitDecided_) return std::nullopt;
  // A new visit of the title: decide once whether to look at the options.
  if (waitUntil_ == 0 && random.Value() >= optionChance) {
    titleVisitDecided_ = true;
    return std::nullopt;
  }
  // Once this has set waitUntil_, the roll above is skipped, so a visit rolls once and not on each
  // frame of the pause.
  if (Thinking(frame, random)) return MenuAction{};
  // Set before the button is looked up, so a missing opener is not tried again during this visit.
  titleVisitDecided_ = true;
  auto* opener = engine.FindObjectOfType<OptionButton>();
  if (auto act = opener ? TapOn(&opener->gameObject()) : std::nullopt) {
    ++stats_.optionsOpened;
    return act;
  }
  return std::nullopt;
}

std::optional<MenuAction> MenuPlayer::AnswerGeneralDialog(std::int64_t frame, const eng::ScreenInfo& screen,
                                                          eng::Random& random) {
  DM* dm = DM::Live();  // the one general dialog, remembered: asked every frame
  if (!dm || dm->State() == DM::DIALOG_STATE::CLOSE) return std::nullopt;
  // Growing or shrinking: wait for it to settle.
  if (dm->State() != DM::DIALOG_STATE::OPEN || Thinking(frame, random)) return MenuAction{};
  const auto& buttons = dm->Buttons();
  if (buttons.empty()) {
    ++stats_.noticesClosed;
    if (random.Value() < 0.5f) {
      ++stats_.backKeys;
      return MenuAction{MenuAction::Kind::Back};
    }
    return MenuAction{MenuAction::Kind::Tap, {screen.width * 0.5f, screen.height * 0.5f}};
  }
  if (ReviewDialog::IsOpen()) ++stats_.promptsAnswered;
  if (ReviewDialog::IsOpen() && random.Value() < rateChance) {
    ++stats_.storeVisits;
    // If the first button has no point on the screen, control falls through to the last button.
    if (auto act = TapOn(buttons.front().Get() ? &buttons.front()->gameObject() : nullptr)) return act;
  }
  // The last button, by its face or by the back key.
  if (random.Value() < 0.4f) {
    ++stats_.backKeys;
    return MenuAction{MenuAction::Kind::Back};
  }
  const DMButton* last = buttons.back().Get();
  if (auto act = TapOn(last ? &last->gameObject() : nullptr)) return act;
  return MenuAction{MenuAction::Kind::Back};
}

std::optional<MenuAction> MenuPlayer::UseOptions(std::int64_t frame, eng::Random& random) {
  OptionDialog* dialog = eng::Engine::Current().FindObjectOfType<OptionDialog>();
  if (!dialog || !dialog->IsOpen()) {
    // The pointer is only compared, never followed. Clearing it here makes the same dialog start
    // again at step 0 when it reopens.
    optionDialog_ = nullptr;
    return std::nullopt;
  }
  if (dialog != optionDialog_) {
    optionDialog_ = dialog;
    optionSteps_ = 0;
  }
  if (!dialog->IsBtnActive() || Thinking(frame, random)) return MenuAction{};
  const bool anotherFlip = optionSteps_ == 1 && random.Value() < 0.5f;
  // The first pass tries a switch, the second does so half the time, and after that only the back
  // key is left.
  if (optionSteps_ == 0 || anotherFlip) {
    ++optionSteps_;
    // One draw shares out the switches: below 0.6 takes seButton, below 0.85 vibeButton, the rest
    // bgmButton. A draw of 0.7 gives vibeButton.
    const float pick = random.Value();
    ButtonController* button = pick < 0.6f ? dialog->seButton.Get() : pick < 0.85f ? dialog->vibeButton.Get()
                                                                                    : dialog->bgmButton.Get();
    if (auto act = TapOn(button ? &button->gameObject() : nullptr)) {
      ++stats_.switchesFlipped;
      return act;
    }
  }
  // Holding the count at 2 means a dialog still open after the next pause gets the back key again,
  // not another flip.
  optionSteps_ = 2;
  ++stats_.backKeys;
  return MenuAction{MenuAction::Kind::Back};
}

}  // namespace bot
