/*
 * Turns finger touches into a knob position between two anchors, and that position into a scroll
 * value. Update reads the finger, decides on a press whether the bar is grabbed, and moves the
 * knob while it is held. GetScrollValue divides by the length stored by UpdateBarLength, so that
 * must run again if the anchors move.
 */
#include "skins/ScrollBarManager.h"

#include <algorithm>

#include "input/TouchManager.h"
#include "mathutil/CalcManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace {
glm::vec3 WorldPos(const eng::Ref<eng::GameObject>& o) {
  if (auto* g = o.Get()) return g->transform().position();
  return glm::vec3(0.0f);
}
}  // namespace

void ScrollBarManager::UpdateBarLength() { barLength = CalcManager::Length(WorldPos(scrollStartAnchor), WorldPos(scrollEndAnchor)); }

float ScrollBarManager::GetScrollValue() const {
  // A bar of no length divides by 1 instead of 0.
  const float length = barLength == 0.0f ? 1.0f : barLength;
  return CalcManager::Length(WorldPos(scrollStartAnchor), WorldPos(knob)) / length;
}

void ScrollBarManager::SetKnobValue(float _value) {
  auto* k = knob.Get();
  if (!k) return;
  const glm::vec3 start = WorldPos(scrollStartAnchor), end = WorldPos(scrollEndAnchor);
  // Not clamped: 0.25 on a bar from 0 to 200 puts the knob at 50, and a value above 1 puts it past
  // the end.
  k->transform().SetPosition(start + (end - start) * _value);
}

glm::vec3 ScrollBarManager::ClampToBar(const glm::vec3& _touch) const {
  const glm::vec3 start = WorldPos(scrollStartAnchor), end = WorldPos(scrollEndAnchor);
  glm::vec3 p = WorldPos(knob);
  // Needs an end anchor whose x and y are not below the start's. On a level bar both y are equal,
  // which pins the knob to the line.
  p.x = std::min(end.x, std::max(start.x, _touch.x));
  p.y = std::min(end.y, std::max(start.y, _touch.y));
  return p;
}

bool ScrollBarManager::AnyFingerOn(const eng::Ref<eng::GameObject>& target, const glm::vec2& size) const {
  const eng::GameObject* o = target.Get();
  const TouchManager* touches = TouchManager::Instance();
  if (!o || !o->activeInHierarchy() || !touches) return false;
  const glm::vec3 centre = o->transform().position();
  const eng::input::Input* input = eng::input::Input::Of(engine());
  const eng::Camera* camera = viewCamera.Get();
  for (int f = 0; f < TouchManager::TOUCH_MAX; ++f) {
    if (!touches->TouchFlg(f)) continue;
    glm::vec3 p = touches->GetTouchPos(TouchManager::MAX, f);
    if (camera && input && f < input->touchCount()) p = ScrollFinger::ToWorld(camera, input->GetTouch(f).position);
    // The size is a full width, so a knob 40 wide answers up to 20 units either side.
    if (std::abs(p.x - centre.x) <= size.x * 0.5f && std::abs(p.y - centre.y) <= size.y * 0.5f) return true;
  }
  return false;
}

void ScrollBarManager::Update() {
  finger.Read(engine(), viewCamera.Get());
  if (finger.IsDown()) {
    // The knob is tried before the background, so grabbing it does not make it jump.
    if (AnyFingerOn(knob, knobSize)) {
      isKnobTouch = true;
    } else if (AnyFingerOn(background, backgroundSize)) {
      isKnobTouch = true;
      if (auto* k = knob.Get()) k->transform().SetPosition(ClampToBar(finger.Pos()));
    }
  }
  if (finger.IsUp()) {
    isKnobTouch = false;
    isKnobSlide = false;
    return;
  }
  if (!isKnobTouch) return;
  // Sliding is true just for frames with a move; a finger held still keeps isKnobTouch alone.
  isKnobSlide = false;
  if (finger.IsMove()) {
    if (auto* k = knob.Get()) k->transform().SetPosition(ClampToBar(finger.Pos()));
    isKnobSlide = true;
  }
}
