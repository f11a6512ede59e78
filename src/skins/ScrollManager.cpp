/*
 * Moves the scroll object between startPos and endPos on behalf of the finger, the scroll bar or
 * direct calls. Start records the range, so the object and its end must be in place before it
 * runs. Update reads the finger, then hands over to the state machine. StateScrollCheck serves the
 * bar first and the touch second, turning drag deltas into accele, which moves the object within
 * its limits. A release ends in StartGlide, which stores autoScrollPos and switches to
 * StateAutoScroll; that eases the object there, clears the drag flags and switches back.
 * UpdateMethod keeps nowAnchorNo and the bar's knob in line with the position.
 */
#include "skins/ScrollManager.h"

#include <algorithm>
#include <cmath>

#include "mathutil/CalcManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "skins/ScrollBarManager.h"

namespace {

// An axis whose start and end coincide has length 0; dividing by 1 instead keeps the progress
// finite.
float SafeMax(float v) { return v == 0.0f ? 1.0f : v; }

}  // namespace

eng::Transform* ScrollManager::GetScrollObj() const {
  if (auto* o = scrollObj.Get()) return &o->transform();
  return nullptr;
}

eng::Transform* ScrollManager::GetScrollObjParent() const {
  if (auto* o = scrollObjParent.Get()) return &o->transform();
  return nullptr;
}

glm::vec3 ScrollManager::GetScrollObjRootPos() const {
  if (auto* p = GetScrollObjParent()) return p->position();
  return glm::vec3(0.0f);
}

// Falls back to this object's own transform while no scroll object is set; SetObjPos has no such
// fallback and then does nothing.
glm::vec3 ScrollManager::ObjPos() const {
  if (auto* t = GetScrollObj()) return t->localPosition();
  return transform().localPosition();
}

void ScrollManager::SetObjPos(const glm::vec3& _pos) {
  if (auto* t = GetScrollObj()) t->SetLocalPosition(_pos);
}

// The const_cast only lets the state method be bound for the comparison; nothing is changed
// through it.
bool ScrollManager::IsGliding() const {
  return IsState(StateMethod::Bind<&ScrollManager::StateAutoScroll>(const_cast<ScrollManager*>(this), "StateAutoScroll"));
}

// Straight-line distance from where the object stood at the last touch-down that TouchStep saw,
// inside the touch area or not.
float ScrollManager::GetScrollLength() const { return CalcManager::Length(ObjPos(), touchDownObjPos); }

void ScrollManager::Start() {
  if (!scrollObj.Get()) scrollObj = gameObject().SelfRef();
  eng::GameObject* parent = scrollObj.Get()->parent();
  scrollObjParent = parent ? parent->SelfRef() : eng::Ref<eng::GameObject>();
  startPos = ObjPos();
  touchDownObjPos = startPos;
  // The last anchor outranks endAnchor as the end. With neither, endPos keeps what SetEndAnchorPos
  // stored, or zero.
  if (!autoScrollAnchor.empty()) endPos = autoScrollAnchor.back();
  else if (auto* e = endAnchor.Get()) endPos = e->transform().localPosition();
  // Lengths are kept without sign, the direction coming from each axis's SCROLL_TYPE: start x 300
  // and end x -300 give 600.
  maxScrollLength = glm::abs(endPos - startPos);
  isTouch = isAutoScroll = isDisable = isScroll = false;
  isOver = 0;
  nowAnchorNo = 0;
  if (auto* bar = scrollBarManager.Get(); isScrollBar && bar) bar->SetKnobValue(0.0f);
  SetState(STATE(ScrollManager, StateScrollCheck));
  started = true;
}

void ScrollManager::UpdateMethod() {
  if (!scrollObj.Get()) return;
  nowAnchorNo = NearestAnchor();
  ScrollBarManager* bar = scrollBarManager.Get();
  // While the knob is held it drives the object through ScrollBarStep, so writing the progress
  // back would work against the finger.
  if (!isScrollBar || !bar || bar->GetIsKnobTouch()) return;
  // One knob: each active axis puts it in turn, the last one standing.
  if (scrollTypeVertical != SCROLL_TYPE::NONE) bar->SetKnobValue(GetNowScrollPer(SCROLL_DIR::VERTIVAL, scrollTypeVertical));
  if (scrollTypeHorizon != SCROLL_TYPE::NONE) bar->SetKnobValue(GetNowScrollPer(SCROLL_DIR::HORIZONTAL, scrollTypeHorizon));
  if (scrollTypeDepth != SCROLL_TYPE::NONE) bar->SetKnobValue(GetNowScrollPer(SCROLL_DIR::BACK, scrollTypeDepth));
}

// ---- range, clamp and progress ----

void ScrollManager::SetEndAnchorPos(const glm::vec3& _localPos) {
  if (auto* e = endAnchor.Get()) {
    e->transform().SetLocalPosition(_localPos);
    // Read back from the anchor so that a later Start, which may take the end from endAnchor,
    // finds the same place.
    endPos = e->transform().localPosition();
  } else {
    endPos = _localPos;
  }
  maxScrollLength = glm::abs(endPos - startPos);
  if (auto* bar = scrollBarManager.Get(); isScrollBar && bar) bar->SetKnobValue(0.0f);
}

// Axes set to NONE pass through unchanged. For DOWN with start 0, end -100 and a margin of 10, y
// is held between -110 and 10.
glm::vec3 ScrollManager::Clamp(glm::vec3 p, const glm::vec3& o) const {
  // The end side first; the start side only when the end side did not apply.
  const auto clampAxis = [](float& v, float endLimit, bool endBelow, float startLimit) {
    if (endBelow ? v < endLimit : v > endLimit) v = endLimit;
    else if (endBelow ? v > startLimit : v < startLimit) v = startLimit;
  };
  switch (scrollTypeVertical) {
    case SCROLL_TYPE::DOWN: clampAxis(p.y, endPos.y - o.y, true, startPos.y + o.y); break;
    case SCROLL_TYPE::UP: clampAxis(p.y, endPos.y + o.y, false, startPos.y - o.y); break;
    default: break;
  }
  switch (scrollTypeHorizon) {
    case SCROLL_TYPE::LEFT: clampAxis(p.x, endPos.x - o.x, true, startPos.x + o.x); break;
    case SCROLL_TYPE::RIGHT: clampAxis(p.x, endPos.x + o.x, false, startPos.x - o.x); break;
    default: break;
  }
  switch (scrollTypeDepth) {
    case SCROLL_TYPE::NEAR: clampAxis(p.z, endPos.z - o.z, true, startPos.z + o.z); break;
    case SCROLL_TYPE::FAR: clampAxis(p.z, endPos.z + o.z, false, startPos.z - o.z); break;
    default: break;
  }
  return p;
}

// The flag names the direction still open, not the one used up: a DOWN axis at its end gives UP,
// and at its start DOWN. The comparisons include equality, so an object resting exactly on a limit
// is flagged too.
int ScrollManager::OverFlags(const glm::vec3& p) const {
  int flags = 0;
  switch (scrollTypeVertical) {
    case SCROLL_TYPE::DOWN: flags |= p.y <= endPos.y ? Bit(SCROLL_TYPE::UP) : p.y >= startPos.y ? Bit(SCROLL_TYPE::DOWN) : 0; break;
    case SCROLL_TYPE::UP: flags |= p.y >= endPos.y ? Bit(SCROLL_TYPE::DOWN) : p.y <= startPos.y ? Bit(SCROLL_TYPE::UP) : 0; break;
    default: break;
  }
  switch (scrollTypeHorizon) {
    case SCROLL_TYPE::RIGHT: flags |= p.x >= endPos.x ? Bit(SCROLL_TYPE::LEFT) : p.x <= startPos.x ? Bit(SCROLL_TYPE::RIGHT) : 0; break;
    case SCROLL_TYPE::LEFT: flags |= p.x <= endPos.x ? Bit(SCROLL_TYPE::RIGHT) : p.x >= startPos.x ? Bit(SCROLL_TYPE::LEFT) : 0; break;
    default: break;
  }
  switch (scrollTypeDepth) {
    case SCROLL_TYPE::NEAR: flags |= p.z <= endPos.z ? Bit(SCROLL_TYPE::FAR) : p.z >= startPos.z ? Bit(SCROLL_TYPE::NEAR) : 0; break;
    case SCROLL_TYPE::FAR: flags |= p.z >= endPos.z ? Bit(SCROLL_TYPE::NEAR) : p.z <= startPos.z ? Bit(SCROLL_TYPE::FAR) : 0; break;
    default: break;
  }
  return flags;
}

// Progress is 0 at the start and 1 at the end: a LEFT axis from 0 to -200 standing at -50 gives 50
// / 200 = 0.25. It is not clamped, so over-scroll gives values below 0 or above 1; -210 gives
// 1.05.
float ScrollManager::GetNowScrollPer(SCROLL_DIR _dir, SCROLL_TYPE _type) const {
  const glm::vec3 p = ObjPos();
  switch (_dir) {
    case SCROLL_DIR::VERTIVAL:
      return _type == SCROLL_TYPE::UP ? (p.y - startPos.y) / SafeMax(maxScrollLength.y)
                                      : (startPos.y - p.y) / SafeMax(maxScrollLength.y);
    case SCROLL_DIR::HORIZONTAL:
      return _type == SCROLL_TYPE::LEFT ? (startPos.x - p.x) / SafeMax(maxScrollLength.x)
                                        : (p.x - startPos.x) / SafeMax(maxScrollLength.x);
    case SCROLL_DIR::BACK:
      return _type == SCROLL_TYPE::FAR ? (p.z - startPos.z) / SafeMax(maxScrollLength.z)
                                       : (startPos.z - p.z) / SafeMax(maxScrollLength.z);
  }
  return 0.0f;
}

// The inverse of GetNowScrollPer: on a LEFT axis from 0 with length 200, 0.25 puts x at -50. The
// share is not clamped, and an axis set to NONE stays where it is.
void ScrollManager::SetScrollPosPer(SCROLL_DIR _dir, float _percent) {
  glm::vec3 p = ObjPos();
  if (_dir == SCROLL_DIR::VERTIVAL) {
    if (scrollTypeVertical == SCROLL_TYPE::DOWN) p.y = startPos.y - maxScrollLength.y * _percent;
    else if (scrollTypeVertical == SCROLL_TYPE::UP) p.y = startPos.y + maxScrollLength.y * _percent;
  } else if (_dir == SCROLL_DIR::HORIZONTAL) {
    if (scrollTypeHorizon == SCROLL_TYPE::RIGHT) p.x = startPos.x + maxScrollLength.x * _percent;
    else if (scrollTypeHorizon == SCROLL_TYPE::LEFT) p.x = startPos.x - maxScrollLength.x * _percent;
  } else if (_dir == SCROLL_DIR::BACK) {
    if (scrollTypeDepth == SCROLL_TYPE::NEAR) p.z = startPos.z - maxScrollLength.z * _percent;
    else if (scrollTypeDepth == SCROLL_TYPE::FAR) p.z = startPos.z + maxScrollLength.z * _percent;
  }
  SetObjPos(p);
}

// ---- anchors ----

void ScrollManager::SetAutoScrollAnchor(const std::vector<eng::GameObject*>& _checkObj) {
  // Positions are copied, so moving the objects later does not move the anchors. Null entries are
  // skipped, which shifts the numbers of those after them. The range is not recomputed here; Start
  // takes its end from the last anchor.
  autoScrollAnchor.clear();
  for (const eng::GameObject* o : _checkObj)
    if (o) autoScrollAnchor.push_back(o->transform().localPosition());
}

void ScrollManager::SetAutoScrollAnchor(const std::vector<glm::vec3>& _checkPos) { autoScrollAnchor = _checkPos; }

void ScrollManager::SetAutoScrollAnchor(const std::vector<glm::vec3>& _checkPos, int _num) {
  // Limits the count to what exists: with three positions, -1 takes none and 5 takes all three.
  const std::size_t n = std::min(_checkPos.size(), static_cast<std::size_t>(std::max(0, _num)));
  autoScrollAnchor.assign(_checkPos.begin(), _checkPos.begin() + static_cast<std::ptrdiff_t>(n));
}

// An anchor as a place to be: the axes that do not scroll follow the object.
glm::vec3 ScrollManager::AnchorPos(int _no) const {
  // There is no bounds check, so callers must pass a valid number and rule out an empty list
  // first.
  glm::vec3 a = autoScrollAnchor[static_cast<std::size_t>(_no)];
  const glm::vec3 p = ObjPos();
  if (scrollTypeVertical == SCROLL_TYPE::NONE) a.y = p.y;
  if (scrollTypeHorizon == SCROLL_TYPE::NONE) a.x = p.x;
  if (scrollTypeDepth == SCROLL_TYPE::NONE) a.z = p.z;
  return a;
}

int ScrollManager::NearestAnchor() const {
  int best = nowAnchorNo;
  // The search starts at the length of the whole range, so when each anchor lies farther away than
  // that, or there are none, the current number is kept.
  float bestDistance = glm::length(maxScrollLength);
  const glm::vec3 p = ObjPos();
  for (int i = 0; i < static_cast<int>(autoScrollAnchor.size()); ++i) {
    const float d = CalcManager::Length(AnchorPos(i), p);
    if (d <= bestDistance) {  // a later anchor wins a tie
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// The list must not be empty. With anchors at x 0, -100 and -200 and a need length of 10, a drag
// from anchor 0 to -30 is still nearest to 0 but 30 past it, so the target becomes 1. A drag to
// -70 is already nearest to 1; with _needTouchDownAnchor set it stays 1, where the neighbour rule
// alone would step back to 0. Only x is compared, a smaller x meaning the next number.
int ScrollManager::ReleaseAnchor(bool _needTouchDownAnchor) const {
  const int count = static_cast<int>(autoScrollAnchor.size());
  int target = ClampAnchorNo(NearestAnchor());
  const float objX = ObjPos().x, anchorX = AnchorPos(target).x;
  if (std::abs(objX - anchorX) > autoScrollNeedLength && (!_needTouchDownAnchor || target == anchorNoWhenTouch))
    target = std::clamp(objX < anchorX ? target + 1 : target - 1, 0, count - 1);
  return target;
}

// With three anchors, 7 is logged and becomes 2. An empty list gives 0, which is not a valid
// index, so callers test for that before using the result.
int ScrollManager::ClampAnchorNo(int _anchorNo) const {
  const int count = static_cast<int>(autoScrollAnchor.size());
  if (_anchorNo >= 0 && _anchorNo < count) return _anchorNo;
  eng::Log::Error("アンカーがありません");
  return std::clamp(_anchorNo, 0, std::max(0, count - 1));
}

// ---- moves ----

void ScrollManager::StartGlide(const glm::vec3& _target) {
  autoScrollPos = _target;
  SetState(STATE(ScrollManager, StateAutoScroll));
}

// The target is not clamped, so this can lead outside the range; MovePos with a vector clamps it.
void ScrollManager::ForcingMove(const glm::vec3& _pos) { StartGlide(_pos); }

void ScrollManager::ForcingMove(int _anchorNo) {
  const int no = ClampAnchorNo(_anchorNo);
  if (autoScrollAnchor.empty()) return;
  StartGlide(AnchorPos(no));
}

void ScrollManager::MovePos(const glm::vec3& _pos) { StartGlide(Clamp(_pos, glm::vec3(0.0f))); }

// Unlike the vector overload, which glides, three separate numbers place the object at once.
void ScrollManager::MovePos(float _x, float _y, float _z) { SetObjPos(Clamp({_x, _y, _z}, glm::vec3(0.0f))); }

void ScrollManager::MovePos(int _anchorNo) {
  const int no = ClampAnchorNo(_anchorNo);
  if (autoScrollAnchor.empty()) return;
  SetObjPos(AnchorPos(no));
}

// ---- states ----

void ScrollManager::Update() {
  // Finger 0 is followed in every state, so a drag after a glide starts fresh.
  finger.Read(engine(), viewCamera.Get());
  StateBaseClass::Update();
}

void ScrollManager::StateScrollCheck() {
  // The disable flags are tested in this state alone, so a glide under way still runs to its
  // target.
  if (isDisable || isAllDisable || !scrollObj.Get()) return;
  ScrollBarStep();
  TouchStep();
}

void ScrollManager::TouchStep() {
  if (finger.IsDown()) {
    touchDownObjPos = ObjPos();
    anchorNoWhenTouch = nowAnchorNo;
    if (!isTouch) {
      const ScrollTourchArea& a = scrollTourchArea;
      // The area is centred on this component's own transform, not on the scroll object. The
      // default offsets of 50 and -50 give a 100 by 100 square around it. Depth is ignored.
      scrollTouchAreaCenterBuf = transform().position() + glm::vec3((a.left + a.right) * 0.5f, (a.top + a.bottom) * 0.5f, 0.0f);
      scrollTouchAreaSizeBuf = {a.right - a.left, a.top - a.bottom, 0.0f};
      const glm::vec3 d = glm::abs(finger.Pos() - scrollTouchAreaCenterBuf);
      isTouch = d.x <= scrollTouchAreaSizeBuf.x * 0.5f && d.y <= scrollTouchAreaSizeBuf.y * 0.5f;
    }
  }
  if (finger.IsUp()) {
    isTouch = false;
  } else if (finger.IsMove() && isTouch && !isScroll) {
    const glm::vec3 moved = glm::abs(finger.Pos() - finger.DownPos());
    // Both axes must reach their minimum. With the default {10, 0} the y test passes at once, so
    // 10 units sideways start the scroll and a purely vertical drag does not.
    if (moved.x >= effectiveNeedLength.x && moved.y >= effectiveNeedLength.y) {
      isScroll = true;
      scrollObjPosBuf = ObjPos();
    }
  }
  // With anchors a release drops the velocity, so the speed test at the end passes in the same
  // frame and the glide begins without coasting.
  if (finger.IsUp() && !autoScrollAnchor.empty()) {
    isAutoScroll = true;
    accele = glm::vec3(0.0f);
  }
  if (isTouch && isScroll) {
    const glm::vec3 d = finger.Delta();
    switch (scrollTypeVertical) {
      case SCROLL_TYPE::DOWN: accele.y = -d.y; break;
      case SCROLL_TYPE::UP: accele.y = d.y; break;
      default: break;
    }
    switch (scrollTypeHorizon) {
      case SCROLL_TYPE::RIGHT: accele.x = -d.x; break;
      case SCROLL_TYPE::LEFT: accele.x = d.x; break;
      default: break;
    }
    switch (scrollTypeDepth) {
      case SCROLL_TYPE::NEAR: accele.z = -d.y; break;
      case SCROLL_TYPE::FAR: accele.z = d.y; break;
      default: break;
    }
  }
  // The decay is per frame, whatever the frame's length.
  accele *= SPEED_DECAY;
  if (eng::Transform* t = GetScrollObj()) {
    // The decay has already been applied, so a finger step of 10 moves the object by 9, and
    // without anchors the frame after release by 8.1.
    t->Translate(accele, eng::Space::Self);
    scrollOverLengthTemp = scrollOverLength;
    t->SetLocalPosition(Clamp(t->localPosition(), scrollOverLengthTemp));
  }
  isOver = OverFlags(ObjPos());
  // Stopping at a limit also brings the speed under the threshold below, so after release an
  // over-scrolled object is sent back into range.
  if (isOver != 0) accele = glm::vec3(0.0f);
  // A held finger must not start a glide, and neither must a tap that never became a scroll.
  if (isTouch || !isScroll) return;

  const float speed = glm::length(accele);
  if (isAutoScroll) {
    if (speed <= startAutoScrollSpeed) ForcingMove(ReleaseAnchor(true));
  } else if (speed <= 0.1f * startAutoScrollSpeed) {
    // Without anchors the object coasts down to a tenth of the threshold, 3 units a frame by
    // default. The clamped glide then pulls in any over-scroll and clears isScroll on landing.
    MovePos(ObjPos());
  }
}

void ScrollManager::ScrollBarStep() {
  ScrollBarManager* bar = scrollBarManager.Get();
  if (!isScrollBar || !bar) return;
  // Still holds last frame's state, so the frame in which the finger lifts applies the final knob
  // value and then starts the glide. Updating it before this block would lose that step.
  if (isTouchScrollBarKnob) {
    const float value = bar->GetScrollValue();
    if (scrollTypeVertical != SCROLL_TYPE::NONE) SetScrollPosPer(SCROLL_DIR::VERTIVAL, value);
    if (scrollTypeHorizon != SCROLL_TYPE::NONE) SetScrollPosPer(SCROLL_DIR::HORIZONTAL, value);
    if (scrollTypeDepth != SCROLL_TYPE::NONE) SetScrollPosPer(SCROLL_DIR::BACK, value);
    if (finger.IsUp()) {
      scrollObjPosBuf = ObjPos();
      if (!autoScrollAnchor.empty()) ForcingMove(ReleaseAnchor(false));
      else MovePos(ObjPos());
    } else if (finger.IsMove()) {
      scrollObjPosBuf = ObjPos();
    }
  }
  const bool held = bar->GetIsKnobTouch();
  // Noted on the first held frame only, as the anchor the knob drag began from.
  if (held && !isTouchScrollBarKnob) anchorNoWhenTouch = nowAnchorNo;
  isTouchScrollBarKnob = held;
}

void ScrollManager::StateAutoScroll() {
  eng::Transform* t = GetScrollObj();
  if (!t) return;
  glm::vec3 p = t->localPosition();
  // Components no active axis owns follow the object.
  const bool v = scrollTypeVertical != SCROLL_TYPE::NONE, h = scrollTypeHorizon != SCROLL_TYPE::NONE,
             d = scrollTypeDepth != SCROLL_TYPE::NONE;
  if (!h) autoScrollPos.x = p.x;
  if (!v) autoScrollPos.y = p.y;
  if (!d) autoScrollPos.z = p.z;
  // Covers a share of the remaining way each frame: at speed 10 and 1/60 s about a sixth, so 100
  // units left become about 83.
  p += (autoScrollPos - p) * autoScrollSpeed * DELTA_TIME();
  t->SetLocalPosition(p);
  // The steps shrink with the distance, so the last stretch is closed by a jump. Clearing isScroll
  // matters: left set, TouchStep would start another glide straight away.
  if (CalcManager::Length(autoScrollPos, p) <= stopAutoScrollLength) {
    t->SetLocalPosition(autoScrollPos);
    isAutoScroll = false;
    isScroll = false;
    accele = glm::vec3(0.0f);
    SetState(STATE(ScrollManager, StateScrollCheck));
  }
}
