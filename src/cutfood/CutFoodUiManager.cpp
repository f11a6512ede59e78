/*
 * Drives the cut-food display by switching scene objects on and off and writing their texts from
 * the game manager, the target manager and the saved points. Init puts everything in its idle
 * state and lays the stage bar out for the guest count, so that count has to be known by then. A
 * graded cut plays as a sequence that shows its result, waits and clears it again. Gained points
 * play as tweens with a looping sound beside them, and StopAddScoreAnim ends both and leaves the
 * counter at the saved total.
 */
#include "cutfood/CutFoodUiManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "audio/AudioManager.h"
#include "core/Define.h"
#include "cutfood/CutFoodGameManager.h"
#include "cutfood/CutFoodRules.h"
#include "cutfood/CutFoodTargetManager.h"
#include "cutfood/effects/ConfettiBill.h"
#include "cutfood/effects/CutPointsPopup.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/tween/TweenService.h"
#include "save/GameSaveData.h"
#include "ui/SpriteController.h"
#include "ui/TutorialAnimation.h"
#include "core/SetActive.h"

namespace {
// Tween options field by field (no missing-initializer warnings).
eng::tween::TweenOptions Timed(float time, easing::EASE_TYPE ease, float delay = 0.0f) {
  eng::tween::TweenOptions o;
  o.time = time;
  o.ease = ease;
  o.delay = delay;
  return o;
}
void SetText(const eng::Ref<eng::render::TextMesh>& t, const std::string& s) {
  // A text that the scene leaves unset is skipped, so callers need no check of their own.
  if (auto* text = t.Get()) text->SetText(s);
}
void PlaySe(SE_INDEX se, float volume = 1.0f, float pitch = 1.0f) {
  if (auto* audio = AudioManager::Instance()) audio->SePlay(se, false, 0.0f, volume, pitch);
}
}  // namespace

glm::vec4 CutFoodUiManager::StageColorOf(CutResultList grade) {
  switch (grade) {
    case CutResultList::PERFECT: return {1.0f, 212 / 255.0f, 0.0f, 1.0f};
    case CutResultList::EXCELLENT: return {1.0f, 54 / 255.0f, 246 / 255.0f, 1.0f};
    case CutResultList::GOOD: return {0.0f, 246 / 255.0f, 0.0f, 1.0f};
    case CutResultList::BAD: return {0.0f, 195 / 255.0f, 1.0f, 1.0f};
  }
  // Reached for a value outside the four grades, which leaves the mark in the grey of a guest not
  // yet served.
  return STAGE_COLOR_NONE;
}

void CutFoodUiManager::Init() {
  SetActive(cutPointAnchor, false);
  SetActive(targetRequestRoot, false);
  SetActive(errorPerRoot, false);
  SetActive(rankStarRoot, false);
  auto* game = CutFoodGameManager::Instance();
  // Without a game manager the count is 0: no mark is shown, and the bar below falls back to its
  // nine-mark length.
  const int guests = game ? game->GuestNum : 0;
  for (std::size_t i = 0; i < stageSprite.size(); ++i)
    if (auto* s = stageSprite[i].Get()) {
      // Marks past the guest count are switched off, and the others lose the grades of an earlier
      // game.
      s->gameObject().SetActive(static_cast<int>(i) < guests);
      s->SetColor(STAGE_COLOR_NONE);
    }
  // The bar holds the marks in use and no more; the next count stands after
  // it as far out as the best count stands before it, and the whole bar is
  // centred under the guest counter.
  const int marks = guests == 3 || guests == 6 ? guests : 9;
  // Three guests give 32.5 * 3 + 7.5 = 105 units, six give 202.5 and nine give 300.
  const glm::vec2 bar(kStageMarkStep * static_cast<float>(marks) + kStageBarPad, 35.0f);
  if (auto* line = stageLine.Get()) {
    line->SetDimensions(bar);
    const glm::vec3 at = line->transform().localPosition();
    line->transform().SetLocalPosition({bar.x * 0.5f, at.y, at.z});
  }
  if (auto* holder = nextLevelHolder.Get()) {
    glm::vec3 p = holder->transform().localPosition();
    holder->transform().SetLocalPosition({bar.x, p.y, p.z});
  }
  if (auto* root = stageRoot.Get()) {
    const glm::vec3 p = root->transform().localPosition();
    // Half the bar's length to the left: a 105 unit bar starts at -52.5 and so ends at +52.5.
    root->transform().SetLocalPosition({-bar.x * 0.5f, p.y, p.z});
  }
  // The counts read as the title's BEST does: pens caught, then the next one.
  SetText(stageText[0], std::to_string(GameSaveData::GetHighPensCaught()));
  // Widened before the 1 is added, so a saved count at the top of int's range does not overflow.
  SetText(stageText[1], std::to_string(static_cast<long long>(GameSaveData::GetHighPensCaught()) + 1));
  SetActive(stageRoot, false);
  SetActive(eachFoodPercentRoot, false);
  if (auto* t = addScoreText.Get()) {
    t->gameObject().SetActive(false);
    // The label's resting place, to which PlayAddScoreAnim returns it before each run. It has to
    // be read while the label still stands there, because the move tween leaves it up beside the
    // counter.
    defAddScoreTextLocalPos = {t->transform().localPosition().x, t->transform().localPosition().y};
  }
  SetActive(upgradeButton, false);
  SetScoreText(GameSaveData::GetHavePoint());
}

void CutFoodUiManager::UpdateTimeGauge() {
  auto* game = CutFoodGameManager::Instance();
  if (!game) return;
  auto fill = [](const eng::Ref<eng::GameObject>& bar, float v) {
    if (auto* b = bar.Get()) {
      const glm::vec3 s = b->transform().localScale();
      // A value outside 0..1 would stretch the bar past its frame or mirror it. The scale is
      // written only when it differs, as this runs every frame.
      const float x = std::clamp(v, 0.0f, 1.0f);
      if (s.x != x) b->transform().SetLocalScale({x, s.y, s.z});
    }
  };
  fill(gaugeOrange, game->GetOrangeValue(0));
  fill(gaugeBlue, game->GetBlueValue(0));
  fill(gaugeGreen, game->GetGreenValue(0));
  // The texts change once a second and once a guest: written only then.
  GaugeTexts now;
  // Rounded up, so 12.3 seconds left reads 13 and 0 appears only when the time is really up.
  now.seconds = static_cast<int>(std::ceil(std::max(0.0f, game->GetLimitTime(0))));
  now.english = Define::IsEnglishLanguage();
  // NowStageNo counts from 0, so the first guest reads 1. The cap keeps the text from reading
  // "guest 4 of 3" if the stage number has moved past the last guest, and the inner max keeps it
  // at 1 or more when there are no guests.
  now.guest = std::min(game->NowStageNo + 1, std::max(game->GuestNum, 1));
  now.guests = game->GuestNum;
  // The language is part of the comparison, so switching it rewrites both texts even when no
  // number has changed.
  if (now == gaugeTextsShown) return;
  gaugeTextsShown = now;
  SetText(timeText, std::to_string(now.seconds) + (now.english ? " s" : " 秒"));
  SetText(guestCountText, now.english ? "guest " + std::to_string(now.guest) + " of " + std::to_string(now.guests)
                                      : "お客さん " + std::to_string(now.guest) + " / " + std::to_string(now.guests));
}

void CutFoodUiManager::HideGameHud() {
  HideStageUI();
  SetActive(timeGaugeRoot, false);
  if (auto* counter = guestCountText.Get()) counter->gameObject().SetActive(false);
  HideTargetRequest();
}

void CutFoodUiManager::SetCutPointActive(bool _active) { SetActive(cutPointAnchor, _active); }

void CutFoodUiManager::ShowTargetRequest() {
  auto* targets = CutFoodTargetManager::Live();
  if (!targets) return;
  // The text has to be set before the bubble is sized, since the width below is measured from it.
  SetText(targetRequestText, targets->IsTargetPercent ? std::to_string(targets->GetTargetPercent(0)) + "%"
                                                      : std::to_string(targets->GetTargetDivideNum()) +
                                                            (Define::IsEnglishLanguage() ? " equal pieces" : " 等分"));
  // The bubble takes the text's width, growing to the left of its holder
  // (whose place is the bubble's right edge, beside the guest's head).
  if (auto* back = targetRequestBack.Get())
    if (auto* text = targetRequestText.Get()) {
      // The bounds are in the text's own units, hence the scale. With the default settings a text
      // 200 wide gives a bubble of 270, while one 100 wide would give 170 and is held at the
      // minimum of 180.
      const float width = std::max(requestMinWidth, text->GetLocalBounds().size().x * text->transform().localScale().x + requestPadding);
      back->SetDimensions({width, back->dimensions().y});
      for (eng::Transform* t : {&back->transform(), &text->transform()}) {
        const glm::vec3 at = t->localPosition();
        // Both centres go half a width to the left of the holder: a 270 wide bubble is centred at
        // -135, which keeps its right edge at 0.
        t->SetLocalPosition({-width * 0.5f, at.y, at.z});
      }
    }
  SetActive(targetRequestRoot, true);
}

void CutFoodUiManager::HideTargetRequest() { SetActive(targetRequestRoot, false); }

void CutFoodUiManager::ShowStageUI(int _nowGuestNo) {
  SetActive(stageRoot, true);
  auto* game = CutFoodGameManager::Instance();
  // The default argument of -1 ends here, so such a call shows the bar and leaves the marks'
  // colours as they are.
  if (!game || _nowGuestNo < 0 || _nowGuestNo >= game->GuestNum) return;
  const auto i = static_cast<std::size_t>(_nowGuestNo);
  // The mark takes its colour from the game's result list, so the guest's grade has to be stored
  // there before this call.
  if (i < stageSprite.size() && i < game->CutResultType.size())
    if (auto* s = stageSprite[i].Get()) s->SetColor(StageColorOf(game->CutResultType[i]));
}

void CutFoodUiManager::HideStageUI() { SetActive(stageRoot, false); }

// Labels only the piece whose share is nearer the target, and places it on the HUD beside that
// piece, pushed away from the other one.
void CutFoodUiManager::ShowEachFoodPercent(int _percent_0, int _percent_1, glm::vec3 _worldPos_0, glm::vec3 _worldPos_1) {
  auto* targets = CutFoodTargetManager::Live();
  if (!targets) return;
  const int t = targets->GetTargetPercent(0);
  const int d0 = std::abs(t - _percent_0), d1 = std::abs(t - _percent_1);
  // No label when neither piece is nearer or when the nearer one is within 1% of the target. For a
  // target of 30, shares of 35 and 65 are off by 5 and 35, so the first is labelled; 31 and 69
  // show nothing, and neither do 50 and 50.
  if (d0 == d1 || std::min(d0, d1) < 2) return;
  const bool first = d0 < d1;
  if (auto* l = eachFoodPercent[0].Get()) l->gameObject().SetActive(first);
  if (auto* l = eachFoodPercent[1].Get()) l->gameObject().SetActive(!first);
  SetActive(eachFoodPercentRoot, true);
  SetText(eachFoodPercent[0], std::to_string(_percent_0) + "%");
  SetText(eachFoodPercent[1], std::to_string(_percent_1) + "%");

  auto* view = engine().FindObjectOfType<CutFoodWorldView>();
  eng::Camera* world = view ? view->GetWorldCamera(0) : nullptr;
  eng::Camera* hud = hudCamera.Get();
  if (!world || !hud) return;
  // The pieces are seen by the world camera and the labels by the HUD camera, so each position
  // goes through screen space to get from one to the other.
  const glm::vec3 P = hud->ScreenToWorldPoint(world->WorldToScreenPoint(_worldPos_0));
  const glm::vec3 Q = hud->ScreenToWorldPoint(world->WorldToScreenPoint(_worldPos_1));
  auto away = [](const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    const float len = glm::length(d);
    // Moves a point 150 units further from the other along the line joining them. Two points in
    // the same place give no direction, so the point stays put rather than being divided by a zero
    // length.
    return len > 0.0f ? a + d / len * 150.0f : a;
  };
  const glm::vec3 at[2] = {away(P, Q), away(Q, P)};
  for (int i = 0; i < 2; ++i)
    if (auto* l = eachFoodPercent[static_cast<std::size_t>(i)].Get()) {
      l->transform().SetPosition(at[i]);
      glm::vec3 p = l->transform().localPosition();
      // The limits are in the label's local units, so they are applied after the world position is
      // set. They keep a label near the edge readable, and z is flattened to 0.
      l->transform().SetLocalPosition({std::clamp(p.x, -270.0f, 270.0f), std::clamp(p.y, -400.0f, 300.0f), 0.0f});
    }
}

void CutFoodUiManager::HideEachFoodPercent() { SetActive(eachFoodPercentRoot, false); }

void CutFoodUiManager::ViewPercentDirection(int _playerNo, const cutfood::CutOutcome& _outcome, float _viewTime) {
  StartSequence(_ViewPercentDirection(_playerNo, _outcome, _viewTime));
}

std::string CutFoodUiManager::ErrorText(int error, bool isTargetPercent) {
  // Built by appending (GCC 12 warns falsely about an overlap in a + chain).
  std::string text;
  // The sign is written apart from the number, which goes through abs. An error of 0 reads "+0%",
  // and for equal pieces a negative error shows no sign.
  if (isTargetPercent) text.append(error < 0 ? "-" : "+");
  text.append(std::to_string(std::abs(error)));
  text.append("%");
  return text;
}

// Shows one cut's result, holds it for _viewTime seconds and takes it down. The outcome is taken
// by value because the sequence goes on after the call that started it has returned.
eng::Sequence CutFoodUiManager::_ViewPercentDirection(int _playerNo, cutfood::CutOutcome _outcome, float _viewTime) {
  SetActive(errorPerRoot, true);
  SetText(errorPerText, ErrorText(_outcome.error, _outcome.isTargetPercent));
  const CutResultList grade = _outcome.grade;
  if (auto* popup = pointsPopup.Get()) popup->Show(_outcome.points);
  // The grade's value indexes both gradeEffects and the star table below, so a new grade needs an
  // entry in each.
  const auto g = static_cast<std::size_t>(grade);

  eng::Ref<eng::GameObject> effect;
  eng::GameObject* anchor = _playerNo >= 0 && static_cast<std::size_t>(_playerNo) < resultEffectAnchor.size()
                                ? resultEffectAnchor[static_cast<std::size_t>(_playerNo)].Get()
                                : nullptr;
  if (gradeEffects[g] && anchor)
    if (eng::GameObject* made = engine().Instantiate(*gradeEffects[g], anchor)) {
      made->transform().SetLocalPosition(glm::vec3(0.0f));
      made->transform().SetLocalScale(glm::vec3(1.0f));
      // Kept as a Ref and looked up again after the wait, since the effect may be gone by then.
      effect = made->SelfRef();
    }
  if (confetti)
    if (eng::GameObject* made = engine().Instantiate(*confetti, confettiParent.Get())) {
      made->transform().SetLocalPosition(glm::vec3(0.0f));
      if (auto* bill = made->GetComponent<ConfettiBill>()) bill->SetCutResult(grade);
    }
  // One row per grade, best first: three lit stars for PERFECT, then two, one and none for BAD.
  static constexpr const char* kStars[4][3] = {{"rank_star", "rank_star", "rank_star"},
                                               {"rank_star", "rank_star", "rank_star_none"},
                                               {"rank_star", "rank_star_none", "rank_star_none"},
                                               {"rank_star_none", "rank_star_none", "rank_star_none"}};
  for (std::size_t i = 0; i < 3; ++i)
    if (auto* s = rankStar[i].Get()) s->SetTextureName(kStars[g][i]);
  if (grade == CutResultList::PERFECT) {
    PlaySe(SE_INDEX::CHEER_JOY);
    // A perfect cut has no error worth showing, so the text switched on at the start goes off
    // again at once.
    SetActive(errorPerRoot, false);
  } else if (grade == CutResultList::BAD) {
    PlaySe(SE_INDEX::BOOING);
  }
  SetActive(rankStarRoot, true);
  co_await eng::WaitSeconds(_viewTime);
  SetActive(errorPerRoot, false);
  SetActive(rankStarRoot, false);
  if (auto* e = effect.Get()) engine().Destroy(e);
}

void CutFoodUiManager::SetScoreText(int _score) { SetText(scoreText, std::to_string(_score)); }

// Floats a "+points" label up to the counter while the counter runs up to the saved total. All
// three tweens wait 0.5 seconds; the fade and the count then take 0.5 seconds and the move takes
// 1, so the label has vanished halfway through its move.
void CutFoodUiManager::PlayAddScoreAnim() {
  auto* add = addScoreText.Get();
  auto* score = scoreText.Get();
  if (!add || !score) return;
  add->gameObject().SetActive(true);
  add->SetColor(glm::vec4(1.0f));
  const float z = add->transform().localPosition().z;
  add->transform().SetLocalPosition({defAddScoreTextLocalPos.x, defAddScoreTextLocalPos.y, z});
  std::string gained = "+";
  // The gain is the difference between the two saved totals: 1350 now and 1200 before read "+150".
  gained.append(std::to_string(GameSaveData::GetHavePoint() - GameSaveData::GetPrevHavePoint()));
  add->SetText(gained);
  auto& tweens = eng::tween::TweenService::Of(engine());
  using easing::EASE_TYPE;
  tweens.MoveTo(add->gameObject(), {.y = score->transform().localPosition().y - 20.0f},
                Timed(1.0f, EASE_TYPE::easeOutQuad, 0.5f));
  eng::Ref<CutFoodUiManager> self = SelfRef<CutFoodUiManager>();
  eng::Ref<eng::render::TextMesh> addRef = addScoreText;
  eng::tween::TweenOptions fade = Timed(0.5f, EASE_TYPE::linear, 0.5f);
  fade.onStart = [self] {
    if (auto* u = self.Get()) {
      // A loop left from an earlier run is stopped first, as its handle is about to be overwritten
      // and nothing could stop it afterwards.
      u->StopSequence(u->countUpSound);
      u->countUpSound = u->StartSequence(u->_RepeatCountUpSound());
    }
  };
  fade.onUpdate = [addRef](float v) {
    if (auto* a = addRef.Get()) a->SetColor({1.0f, 1.0f, 1.0f, v});
  };
  fade.onComplete = [self] {
    if (auto* u = self.Get()) u->StopSequence(u->countUpSound);
  };
  tweens.ValueTo(add->gameObject(), 1.0f, 0.0f, std::move(fade));
  std::string shown = score->GetText();
  // The count starts from the number on screen, so SetScoreText must not have put the new total
  // there already, or there is nothing left to count through.
  const float from = static_cast<float>(std::atoi(shown.c_str()));
  eng::Ref<eng::render::TextMesh> scoreRef = scoreText;
  eng::tween::TweenOptions count = Timed(0.5f, EASE_TYPE::linear, 0.5f);
  count.onUpdate = [scoreRef](float v) {
    if (auto* s = scoreRef.Get()) s->SetText(std::to_string(static_cast<int>(v)));
  };
  count.onComplete = [scoreRef] {
    // The end value is written from the saved integer, because a float holds whole numbers exactly
    // only up to 16777216.
    if (auto* s = scoreRef.Get()) s->SetText(std::to_string(GameSaveData::GetHavePoint()));
  };
  tweens.ValueTo(score->gameObject(), from, static_cast<float>(GameSaveData::GetHavePoint()), std::move(count));
}

eng::Sequence CutFoodUiManager::_RepeatCountUpSound() {
  // Has no end of its own: it ticks ten times a second until countUpSound is stopped, by the
  // fade's end or by StopAddScoreAnim.
  for (;;) {
    PlaySeRateCountUp();
    co_await eng::WaitSeconds(0.1f);
  }
}

void CutFoodUiManager::PlaySeRateCountUp() { PlaySe(SE_INDEX::RESULT_SCORE_UP, 0.4f, 1.0f); }

void CutFoodUiManager::StopAddScoreAnim() {
  // Only the count-up's own tweens: stopping every tween would also stop a
  // guest walking in, whose arrival gives the knife back.
  if (auto* tweens = engine().GetService<eng::tween::TweenService>()) {
    if (auto* add = addScoreText.Get()) tweens->StopTweens(add->gameObject());
    if (auto* score = scoreText.Get()) tweens->StopTweens(score->gameObject());
  }
  StopSequence(countUpSound);
  countUpSound = {};
  if (auto* add = addScoreText.Get()) add->gameObject().SetActive(false);
  // A count stopped halfway would leave a number in between on the counter.
  SetScoreText(GameSaveData::GetHavePoint());
}

void CutFoodUiManager::ShowTutorial() {
  if (auto* t = tutorial.Get()) t->Show();
}
void CutFoodUiManager::HideTutorial() {
  if (auto* t = tutorial.Get()) t->Hide();
}

void CutFoodUiManager::ShowUpgradeButton() {
  SetUpgradePoint();
  SetActive(upgradeButton, true);
}
void CutFoodUiManager::HideUpgradeButton() { SetActive(upgradeButton, false); }

void CutFoodUiManager::SetUpgradePoint() {
  // Held to 0..UPGRADE_MAX, whatever the file says: the price is never negative and never overflows.
  const int upgrades = std::clamp(GameSaveData::GetUpgradeNum(), 0, UPGRADE_MAX);
  // The price rises by 1000 with each purchase: 1000 with none bought, 4000 with three and 10000
  // with nine, where the cap also holds it once all ten are bought.
  nextUpgradePoint = std::min(INIT_UPGRADE_POINT * upgrades + INIT_UPGRADE_POINT, INIT_UPGRADE_POINT * UPGRADE_MAX);
  // With all of them bought the button offers no price it would not sell at.
  const bool allBought = upgrades >= UPGRADE_MAX;
  SetText(upgradePointText, allBought ? std::string("MAX") : std::to_string(nextUpgradePoint));
  SetActive(upgradePointUnit, !allBought);
  if (auto* price = upgradePointText.Get()) {
    const glm::vec3 p = price->transform().localPosition();
    price->transform().SetLocalPosition({allBought ? 0.0f : kUpgradePriceX, p.y, p.z});
  }
  // The level is one above the number bought and stops at the maximum, so nine and ten purchases
  // both read "Lv.10".
  SetText(upgradePointLevel, "Lv." + std::to_string(std::min(upgrades + 1, UPGRADE_MAX)));
}

void CutFoodUiManager::ClickUpgradeBtn() {
  // Compares with the price SetUpgradePoint last worked out, so that has to have run since the
  // saved upgrade count last changed.
  if (GameSaveData::GetHavePoint() < nextUpgradePoint) {
    PlaySe(SE_INDEX::CANCEL);
    return;
  }
  if (GameSaveData::GetUpgradeNum() >= UPGRADE_MAX) return;
  // The points are taken before SetUpgradePoint runs, since that replaces nextUpgradePoint with
  // the price of the following upgrade.
  GameSaveData::ReduceHavePoint(nextUpgradePoint);
  GameSaveData::AddUpgradeNum();
  SetUpgradePoint();
  SetScoreText(GameSaveData::GetHavePoint());
  if (auto* view = engine().FindObjectOfType<CutFoodWorldView>()) view->ShowDecoration(GameSaveData::GetUpgradeNum() + 1);
  // A count-up still running would go on writing numbers towards the total from before the
  // purchase.
  StopAddScoreAnim();
  PlaySe(SE_INDEX::UNLOCK);
  PlaySe(SE_INDEX::BUTTON_COMMON);
}

// Leaves no tween or looping sound running for a HUD that has been switched off.
void CutFoodUiManager::OnDisable() { StopAddScoreAnim(); }
