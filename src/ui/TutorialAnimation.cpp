/*
 * Runs a looping hint until Hide marks the tutorial as played in the save data, after which Show
 * returns at once. Start hides the root, so a Show made before it would be undone.
 */
#include "ui/TutorialAnimation.h"

#include "platform/engine/Engine.h"
#include "platform/tween/TweenService.h"
#include "save/GameSaveData.h"

void TutorialAnimation::Start() {
  if (auto* root = rootObj.Get()) root->SetActive(false);
}

void TutorialAnimation::Show() {
  if (GameSaveData::IsPlayedTutorial()) return;
  if (auto* root = rootObj.Get()) root->SetActive(true);
  auto& tweens = eng::tween::TweenService::Of(engine());
  if (auto* finger = fingerObj.Get()) {
    eng::tween::TweenOptions o;
    o.time = 2.0f;
    o.ease = easing::EASE_TYPE::easeInOutExpo;
    o.loop = eng::tween::LoopType::Loop;
    o.isLocal = true;
    tweens.MoveTo(*finger, {17.0f, -350.0f, -3.0f}, o);
  }
  if (auto* t = text.Get()) {
    eng::tween::TweenOptions o;
    o.time = 2.0f;
    o.ease = easing::EASE_TYPE::easeInOutQuad;
    // PingPong shrinks the text back the way it grew, while the finger's Loop jumps back to its
    // start.
    o.loop = eng::tween::LoopType::PingPong;
    tweens.ScaleTo(t->gameObject(), {1.2f, 1.2f, 1.0f}, o);
  }
}

void TutorialAnimation::Hide() {
  if (auto* root = rootObj.Get()) root->SetActive(false);
  auto& tweens = eng::tween::TweenService::Of(engine());
  // Looping tweens never finish by themselves, so both are stopped here.
  if (auto* finger = fingerObj.Get()) tweens.StopTweens(*finger);
  if (auto* t = text.Get()) tweens.StopTweens(t->gameObject());
  GameSaveData::SetPlayedTutorial();
}
