/*
 * Enabling starts an endless linear 0-1-0 tween on the object, and disabling stops the object's
 * tweens, which also ends the calls into this component.
 */
#include "ui/FlashingScript.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenService.h"

void FlashingScript::OnEnable() {
  eng::tween::TweenOptions o;
  o.time = INTERVAL_FLASHING_TIME;
  o.ease = easing::EASE_TYPE::linear;
  o.loop = eng::tween::LoopType::PingPong;
  o.onUpdate = [this](float v) { UpdateHandler(v); };
  eng::tween::TweenService::Of(engine()).ValueTo(gameObject(), 0.0f, 1.0f, o);
}

void FlashingScript::OnDisable() { eng::tween::TweenService::Of(engine()).StopTweens(gameObject()); }

void FlashingScript::UpdateHandler(float value) {
  // Only the exact end values switch the renderer; whatever lies between leaves it as it was.
  if (value != 1.0f && value != 0.0f) return;
  if (auto* r = gameObject().GetComponent<eng::render::Renderer>()) r->SetEnabled(value == 0.0f);
}
