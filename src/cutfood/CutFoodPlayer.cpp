/*
 * Follows one finger swipe with two markers and, when the finger lifts, runs a timed sequence that
 * lowers the knife, splits the food and pushes the pieces apart. UpdateMethod is the per-frame
 * entry; it hands a finished swipe to _SplitDirection, which turns the marker positions into
 * screen pixels and then, through camera rays, into places on the board. IsCtrlWait ties the two
 * together: the sequence raises it at its start and lowers it on both ways out, and while it is up
 * UpdateMethod reads no touches. Init has to run before a cut, because it records the board height
 * that places the knife.
 */
#include "cutfood/CutFoodPlayer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "audio/VibrationManager.h"
#include "cutfood/CutFoodControllerManager.h"
#include "cutfood/CutFoodTarget.h"
#include "cutfood/CutFoodTargetManager.h"
#include "cutfood/CutFoodTargetSlicer.h"
#include "cutfood/CutFoodReceivers.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TweenService.h"
#include "save/GameSaveData.h"
#include "platform/engine/DesignSize.h"
#include "core/SetActive.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
glm::vec3 LocalOf(const eng::Ref<eng::GameObject>& obj) {
  return obj ? obj->transform().localPosition() : glm::vec3(0.0f);
}
}  // namespace

void CutFoodPlayer::Init(int _playerNo) {
  PlayerNo = _playerNo;
  if (auto* s = slicer.Get()) s->playerNo = _playerNo;
  SettingStartPointRandomPos();
  SettingEndPointRandomPos();
  // The object's own height stands for the board; the knife's resting plane lies KNIFE_OFFSET_Y
  // above it.
  worldBottomPosY = transform().position().y;
  ShowLine(false);
}

void CutFoodPlayer::SetMarker(const eng::Ref<eng::GameObject>& marker, const glm::vec2& pos) {
  if (auto* m = marker.Get()) m->transform().SetLocalPosition({pos.x, pos.y, 0.0f});
}

void CutFoodPlayer::ShowLine(bool show) { SetActive(brokenLine, show); }

void CutFoodPlayer::UpdateMethod() {
  if (IsCtrlWait || ctrlState != ControlState::Control) return;
  auto* ui = engine().FindObjectOfType<CutFoodKnifeHud>();
  auto* controller = CutFoodControllerManager::Instance();
  if (ui) ui->SetCutPointActive(false);
  ShowLine(false);
  if (!controller) return;
  controller->UpdateMethod();

  if (controller->IsTouchStart()) {
    // The finger's first contact goes to endPoint and its latest position to startPoint, so a
    // swipe is drawn from "end" to "start". The yaw and the ray sampling in _SplitDirection use
    // the same two markers.
    SetMarker(endPoint, controller->GetTouchStartPos());
    ClampStartPointPos();
    if (ui) ui->HideTutorial();
    isTouch = true;
  } else if (!isTouch) {
    // A finger whose start was not seen here, for example one put down while IsCtrlWait was up,
    // moves no markers.
    return;
  }
  const float length = controller->GetTouchMoveLength();
  if (controller->IsTouchMove()) {
    // A swipe shorter than MIN_TOUCH_LENGTH leaves startPoint where it was and keeps the line
    // hidden.
    if (length >= MIN_TOUCH_LENGTH) {
      SetMarker(startPoint, controller->GetTouchEndPos());
      if (ui) ui->SetCutPointActive(true);
      ShowLine(true);
    } else if (ui) {
      ui->SetCutPointActive(false);
    }
  }
  if (isTouch && controller->IsTouchEnd() && length >= MIN_TOUCH_LENGTH) {
    SetMarker(startPoint, controller->GetTouchEndPos());
    ClampEndPointPos();
    StartSequence(_SplitDirection());
    if (ui) ui->SetCutPointActive(false);
    ShowLine(false);
    isTouch = false;
  }
}

float CutFoodPlayer::KnifeYawOf(const glm::vec3& start, const glm::vec3& end) {
  // The angle is measured from the y axis, not from x: a vertical swipe with start above end gives
  // 0 degrees, and start (300, 100) with end (100, 100) gives atan2(200, 0), which is 90.
  return std::atan2(start.x - end.x, start.y - end.y) * kRadToDeg;
}

eng::Sequence CutFoodPlayer::_SplitDirection() {
  IsCtrlWait = true;
  ++splitCount;
  auto& tweens = eng::tween::TweenService::Of(engine());
  eng::GameObject* anchor = knifeAnchor.Get();
  eng::GameObject* knife = nullptr;
  if (auto* targets = CutFoodTargetManager::Live()) {
    const auto type = static_cast<std::size_t>(targets->GetNowKnifeType(PlayerNo));
    // A type beyond the list leaves knife null, and the cut goes on without a visible blade. A
    // negative type becomes a huge index in the cast and ends the same way.
    if (type < knifeTypeObjs.size()) knife = knifeTypeObjs[type].Get();
  }
  const glm::vec3 startLocal = LocalOf(startPoint), endLocal = LocalOf(endPoint);
  if (anchor) {
    anchor->SetActive(true);
    glm::vec3 e = anchor->transform().localEulerAngles();
    e.y = KnifeYawOf(startLocal, endLocal);
    anchor->transform().SetLocalEulerAngles(e);
  }
  if (knife) knife->SetActive(true);

  const glm::vec3 start = NativeScreenToScreenPoint(startLocal);
  const glm::vec3 end = NativeScreenToScreenPoint(endLocal);
  eng::Camera* cam = worldCamera.Get();
  // Where the knife comes to rest on the board: the push stands there.
  glm::vec3 pushAt = anchor ? anchor->transform().position() : transform().position();
  if (cam) {
    // Mark the foods under the swipe: the first collider each ray meets.
    for (int i = 0; i < 30; ++i) {
      // Walks from end towards start in steps of a thirtieth of the swipe, so a food narrower than
      // that spacing on screen can fall between two rays.
      const glm::vec3 p = end + (start - end) * (static_cast<float>(i) / 30.0f);
      eng::RaycastHit hit;
      if (!eng::Physics::Raycast(cam->ScreenPointToRay({p.x, p.y}), hit, 100.0f)) continue;
      if (eng::GameObject* o = hit.gameObject())
        if (auto* target = o->GetComponent<CutFoodTarget>()) target->IsCut = true;
    }
    // The knife comes to the food: from the side of a tall food, from above otherwise.
    const eng::Ray mid = cam->ScreenPointToRay({(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f});
    const eng::Ray endRay = cam->ScreenPointToRay({end.x, end.y});
    const eng::Ray startRay = cam->ScreenPointToRay({start.x, start.y});
    eng::RaycastHit hit;
    const float surface = worldBottomPosY + KNIFE_OFFSET_Y;
    eng::tween::TweenOptions drop;
    drop.time = 0.6f;
    drop.ease = easing::EASE_TYPE::easeInOutQuad;
    if (anchor && eng::Physics::Raycast(mid, hit, 100.0f)) {
      // With the board at height 0 the resting plane is at 0.056, so a hit above 0.156 counts as
      // tall food.
      if (hit.point.y > surface + 0.1f) {
        const glm::vec3 A = CalcVecBottomPos(endRay.origin, endRay.direction);
        const glm::vec3 B = CalcVecBottomPos(startRay.origin, startRay.direction);
        // Both swipe ends are projected onto the resting plane, and the knife aims for the point
        // of that line nearest to the hit.
        const glm::vec3 to = NearPosOnLine(hit.point, A, B);
        const glm::vec3 away = hit.point - to;
        const float awayLength = glm::length(away);
        anchor->transform().SetPosition(to + (awayLength > 0.0f ? away / awayLength : glm::vec3(0.0f)) * 0.6f);
        // The target is a world position here, while the other two branches animate the anchor's
        // local height.
        drop.isLocal = false;
        tweens.MoveTo(*anchor, {.x = to.x, .y = to.y, .z = to.z}, drop);
        pushAt = to;
        glm::vec3 e = anchor->transform().localEulerAngles();
        // Turns the approach direction into the knife's own frame, so that x and y alone give the
        // tilt. With e.y at 0, away (1, 1, 0) becomes (-1, 1, 0) and the tilt is -45 degrees.
        const glm::vec3 v = glm::angleAxis(glm::radians(180.0f - e.y), glm::vec3(0, 1, 0)) * away;
        e.z = std::atan2(v.x, v.y) * kRadToDeg;
        anchor->transform().SetLocalEulerAngles(e);
      } else {
        anchor->transform().SetPosition(hit.point);
        pushAt = hit.point;
        glm::vec3 p = anchor->transform().localPosition();
        anchor->transform().SetLocalPosition({p.x, 0.65f, p.z});
        tweens.MoveTo(*anchor, {.y = KNIFE_OFFSET_Y}, drop);
      }
    } else if (anchor) {
      glm::vec3 p = anchor->transform().localPosition();
      anchor->transform().SetLocalPosition({p.x, 0.65f, p.z});
      tweens.MoveTo(*anchor, {.y = KNIFE_OFFSET_Y}, drop);
    }
  }

  // The split comes about 0.32 seconds into the 0.6 second descent, while the knife is still
  // moving.
  co_await eng::WaitSeconds(0.3f);
  if (GameSaveData::IsPlayVibe()) VibrationManager::Vibration(-1.0f, 1, true);
  co_await eng::WaitSeconds(0.02f);

  auto* s = slicer.Get();
  if (s) s->Split(start, end);
  auto withdraw = [this, knife] {
    SetActive(knifeAnchor, false);
    if (knife) knife->SetActive(false);
    if (auto* c = knifeCollider.Get()) c->SetEnabled(false);
  };
  // Nothing was split, so there is nothing to push apart: the knife goes away and the player may
  // swipe again at once.
  if (!s || !s->IsSplitSuccess) {
    co_await eng::WaitSeconds(0.1f);
    withdraw();
    IsCtrlWait = false;
    co_return;
  }
  co_await eng::WaitSeconds(0.05f);
  if (auto* c = knifeCollider.Get()) {
    // The push stands upright on the board along the cut, turned as the
    // knife is, and opens from nothing to its thickness over one second: its
    // sides move out level with the board, so it parts the pieces sideways
    // and never presses one down.
    const float yaw = anchor ? KnifeYawOf(startLocal, endLocal) : 0.0f;
    eng::Transform& at = c->transform();
    at.SetPosition({pushAt.x, worldBottomPosY, pushAt.z});
    at.SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    // The full size is read before the thickness is set to zero and is put back after the loop;
    // otherwise the next cut would read a wrong thickness here.
    const glm::vec3 full = c->size();
    c->SetEnabled(true);
    c->SetSize({0.0f, full.y, full.z});
    for (float timer = 0.0f; timer < 1.0f;) {
      co_await eng::NextFrame();
      timer += engine().clock().deltaTime();
      // The collider is looked up again after each wait because it may have gone in the meantime.
      // At a timer of 0.25 it has a quarter of its thickness.
      if (auto* live = knifeCollider.Get()) live->SetSize({full.x * std::min(timer, 1.0f), full.y, full.z});
    }
    if (auto* live = knifeCollider.Get()) live->SetSize(full);
  }
  co_await eng::WaitSeconds(0.05f);
  withdraw();
  co_await eng::WaitSeconds(0.05f);
  co_await eng::NextFrame();
  IsCtrlWait = false;
}

void CutFoodPlayer::StopPushing() {
  // The loop in _SplitDirection may still be resizing the collider, but it does not enable it
  // again, so the push stays off for this cut.
  if (auto* c = knifeCollider.Get()) c->SetEnabled(false);
}

void CutFoodPlayer::SettingStartPointRandomPos() {
  auto& rnd = engine().random();
  const glm::vec3 size = startPointRightTop - startPointLeftBottom;
  if (auto* m = startPoint.Get())
    m->transform().SetLocalPosition({startPointLeftBottom.x + rnd.Range(0.0f, 1.0f) * size.x,
                                     startPointLeftBottom.y + rnd.Range(0.0f, 1.0f) * size.y, startPointLeftBottom.z});
}

void CutFoodPlayer::SettingEndPointRandomPos() {
  auto& rnd = engine().random();
  const glm::vec3 size = endPointRightTop - endPointLeftBottom;
  if (auto* m = endPoint.Get())
    m->transform().SetLocalPosition({endPointLeftBottom.x + rnd.Range(0.125f, 0.875f) * size.x,
                                     endPointLeftBottom.y + rnd.Range(0.0f, 1.0f) * size.y, endPointLeftBottom.z});
}

void CutFoodPlayer::SettingStartPointDefaultPos() {
  if (auto* m = startPoint.Get()) m->transform().SetLocalPosition((startPointLeftBottom + startPointRightTop) * 0.5f);
}
void CutFoodPlayer::SettingEndPointDefaultPos() {
  if (auto* m = endPoint.Get()) m->transform().SetLocalPosition((endPointLeftBottom + endPointRightTop) * 0.5f);
}

// Both markers keep to the x range of the end area.
void CutFoodPlayer::ClampX(const eng::Ref<eng::GameObject>& marker) {
  auto* m = marker.Get();
  if (!m) return;
  glm::vec3 p = m->transform().localPosition();
  // std::clamp needs its low bound first, and the two corners may be set in either order.
  const float lo = std::min(endPointLeftBottom.x, endPointRightTop.x);
  const float hi = std::max(endPointLeftBottom.x, endPointRightTop.x);
  p.x = std::clamp(p.x, lo, hi);
  m->transform().SetLocalPosition(p);
}
void CutFoodPlayer::ClampStartPointPos() { ClampX(startPoint); }
void CutFoodPlayer::ClampEndPointPos() { ClampX(endPoint); }

glm::vec3 CutFoodPlayer::NativeScreenToScreenPoint(const glm::vec3& position) const {
  glm::vec2 native{static_cast<float>(eng::kDesignWidth), static_cast<float>(eng::kDesignHeight)};
  if (auto* c = CutFoodControllerManager::Instance()) native = c->NativeSize();
  const eng::ScreenInfo& screen = engine().screen();
  // Scales each axis by itself: x 300 in a native width of 1000 becomes 600 on a screen 2000
  // pixels wide.
  return {position.x * static_cast<float>(screen.width) / native.x,
          position.y * static_cast<float>(screen.height) / native.y, position.z};
}

glm::vec3 CutFoodPlayer::CalcVecBottomPos(const glm::vec3& origin, const glm::vec3& dir) const {
  const float surface = worldBottomPosY + KNIFE_OFFSET_Y;
  // A ray that starts at or under the plane, or does not point down, has no crossing ahead of it
  // and gives back its origin. This also keeps the division below away from zero.
  if (origin.y <= surface || dir.y >= 0.0f) return origin;
  const float t = (surface - origin.y) / dir.y;
  return origin + dir * t;
}

glm::vec3 CutFoodPlayer::NearPosOnLine(const glm::vec3& P, const glm::vec3& A, const glm::vec3& B) {
  const glm::vec3 d = B - A;
  const float len = glm::length(d);
  if (len <= 0.0f) return A;
  const glm::vec3 n = d / len;
  // The line is not cut off at A and B: with A (0, 0, 0), B (2, 0, 0) and P (3, 1, 0) the result
  // is (3, 0, 0), beyond B.
  return A + n * glm::dot(n, P - A);
}
