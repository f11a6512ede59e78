/*
 * Tests whether a screen point hits the button and runs its cycle of press, release and click.
 * Callers use HitTest to find the button, then Press and Release; Update counts down the wait
 * after a click and animates the scale. A new press needs pressed_ clear and the wait over. A
 * click runs the listeners first, then sends the message to the target's components.
 */
#include "platform/toolkit/Button.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/CameraOrder.h"
#include "platform/render/Renderer.h"
#include "platform/toolkit/BaseSprite.h"

namespace eng::render {

void Button::SetTarget(GameObject* target) { target_ = target ? target->SelfRef() : Ref<GameObject>(); }

GameObject* Button::target() const { return target_.Get(); }

void Button::UpdateSpriteIds() { ShowSprite(pressed_ ? buttonDownSprite : buttonUpSprite); }

// An empty name means that state has no picture of its own, and the current sprite stays.
void Button::ShowSprite(const std::string& name) {
  if (name.empty()) return;
  if (auto* sprite = gameObject().GetComponent<BaseSprite>()) sprite->SetSprite(name);
}

void Button::SetHitArea(const glm::vec2& center, const glm::vec2& size) {
  customHitArea_ = true;
  hitCenter_ = center;
  hitSize_ = size;
}

// Returns nullptr when no camera draws the button's layer, and HitTest then reports a miss.
Camera* Button::ViewingCamera() const {
  const unsigned layerBit = Layers::Mask(gameObject().layer());
  Camera* best = nullptr;
  for (Camera* c : CamerasInDrawOrder(engine()))
    if (c->cullingMask & layerBit) best = c;  // the last to draw is the one on top
  return best;
}

// Casts the camera's ray into the button's local space, so a moved, turned or scaled button needs
// no special case. A custom area goes before an enabled collider, and that before the renderer's
// bounds.
bool Button::HitTest(const glm::vec2& screenPoint, float* distance) const {
  if (!isActiveAndEnabled()) return false;
  Camera* cam = ViewingCamera();
  if (!cam || !cam->pixelRect().Contains(screenPoint)) return false;
  glm::vec2 lo, hi;
  if (customHitArea_) {
    lo = hitCenter_ - hitSize_ * 0.5f;
    hi = hitCenter_ + hitSize_ * 0.5f;
  } else if (const auto* box = gameObject().GetComponent<BoxCollider>(); box && box->enabled()) {
    // The button's collider, as the screens size it.
    lo = glm::vec2(box->center() - box->size() * 0.5f);
    hi = glm::vec2(box->center() + box->size() * 0.5f);
  } else {
    const auto* r = gameObject().GetComponent<Renderer>();
    if (!r) return false;
    const Bounds b = r->GetLocalBounds();
    lo = glm::vec2(b.min());
    hi = glm::vec2(b.max());
  }
  // Where the camera's ray meets the button's own plane (its local z = 0).
  const Ray ray = cam->ScreenPointToRay(screenPoint);
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  const glm::vec3 o(toLocal * glm::vec4(ray.origin, 1.0f));
  // The w of 0 keeps the translation out of a direction. With o.z = -10 and d.z = 2, t is 5 and
  // the hit lies at o + 5d.
  const glm::vec3 d(toLocal * glm::vec4(ray.direction, 0.0f));
  // A ray parallel to the plane never meets it, and dividing by d.z would blow up.
  if (std::abs(d.z) < 1e-8f) return false;
  const float t = -o.z / d.z;
  if (t < 0.0f) return false;
  const glm::vec3 p = o + d * t;
  if (p.x < lo.x || p.x > hi.x || p.y < lo.y || p.y > hi.y) return false;
  // Measured in world space, so that hits on buttons with different scales can be compared.
  if (distance) *distance = glm::length(glm::vec3(transform().localToWorldMatrix() * glm::vec4(p, 1.0f)) - ray.origin);
  return true;
}

bool Button::CanPress() const { return isActiveAndEnabled() && !pressed_ && waitLeft_ <= 0.0f; }

void Button::Press() {
  if (!CanPress()) return;
  pressed_ = true;
  // Read only when no animation is running. A press while the button is still shrinking back would
  // otherwise take, say, 1.05 as the rest scale instead of 1, and the button would grow with each
  // press.
  if (!scaling_) restScale_ = transform().localScale();
  scaling_ = true;
  ShowSprite(buttonDownSprite);
}

void Button::Release(bool overButton) {
  if (!pressed_) return;
  pressed_ = false;
  if (overButton) {
    Click();
    return;
  }
  ShowSprite(buttonUpSprite);
}

void Button::Click() {
  pressed_ = false;
  // Set before the listeners run, so a positive wait already blocks a new press from inside them.
  waitLeft_ = pressedWaitTime;
  ++clicks_;
  ShowSprite(buttonPressedSprite.empty() ? buttonUpSprite : buttonPressedSprite);
  // Copies: a listener may change the lists (close a dialog, add a button).
  const auto listeners = clickListeners;
  for (const auto& l : listeners)
    if (l) l();
  // Fetched after the listeners, since one of them may have changed the target.
  if (GameObject* t = target_.Get(); t && !messageName.empty()) {
    const std::string message = messageName;
    for (const auto& c : t->components())
      if (auto* receiver = dynamic_cast<ButtonMessageReceiver*>(c.get()); receiver && !c->IsDestroyed())
        receiver->OnButtonMessage(message);
  }
}

void Button::OnDisable() {
  pressed_ = false;
  // Update stops while the button is disabled, so the rest scale is put back at once.
  if (scaling_) transform().SetLocalScale(restScale_);
  scaling_ = false;
  scaleProgress_ = 0.0f;
}

void Button::Update() {
  // Unscaled time keeps buttons moving while the game's clock is slowed or paused.
  const float dt = engine().clock().unscaledDeltaTime();
  if (waitLeft_ > 0.0f) {
    waitLeft_ -= dt;
    if (waitLeft_ <= 0.0f) ShowSprite(buttonUpSprite);
  }
  if (!scaling_) return;
  // With scaleTime 0.1 and dt 0.02 a step is 0.2, so full scale takes five frames; with
  // targetScale 1.1 the first gives k = 1.02. A scaleTime of 0 jumps straight to the end.
  const float step = scaleTime > 0.0f ? dt / scaleTime : 1.0f;
  scaleProgress_ = std::clamp(scaleProgress_ + (pressed_ ? step : -step), 0.0f, 1.0f);
  const float k = 1.0f + (targetScale - 1.0f) * scaleProgress_;
  transform().SetLocalScale(glm::vec3(restScale_.x * k, restScale_.y * k, restScale_.z));
  // Progress 0 has just set k to 1, so the button is back at its rest scale before Press may read
  // it again.
  if (!pressed_ && scaleProgress_ <= 0.0f) scaling_ = false;
}

}  // namespace eng::render
