/*
 * Takes a dialog through its open and close cycle. Open registers the close callback with the
 * scene manager and starts the tweens; Close runs them in reverse, and the end of the scale tween
 * calls OpenComplete or CloseComplete. isDialogAnimation is set while either tween runs and holds
 * off the close button. The layer entry taken in Open is given back in CloseComplete, so the
 * dialog keeps its place while it shrinks.
 */
#include "dialogs/SimpleDialogBase.h"

#include "frame/scene/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenService.h"

namespace {
// A tween on real time, so dialogs move while the game is paused.
eng::tween::TweenOptions RealTime(float time, easing::EASE_TYPE ease, std::function<void()> onComplete = {}) {
  eng::tween::TweenOptions o;
  o.time = time;
  o.ease = ease;
  o.ignoreTimeScale = true;
  o.onComplete = std::move(onComplete);
  return o;
}
eng::tween::Axes XY(float v) {
  eng::tween::Axes a;
  a.x = v;
  a.y = v;
  return a;
}
}  // namespace

LayerClose SimpleDialogBase::MyLayerClose() const {
  // Entries on the layer stack are compared by equality, so registering and checking both go
  // through this one binding. The const_cast lets const queries such as IsActive build it too.
  return LayerClose::Bind<&SimpleDialogBase::LayerEnd>(const_cast<SimpleDialogBase*>(this), "LayerEnd");
}

void SimpleDialogBase::SetDialog(eng::GameObject* _obj) {
  dialog = _obj ? _obj->SelfRef() : eng::Ref<eng::GameObject>();
}

void SimpleDialogBase::Open() {
  eng::GameObject* body = dialog.Get();
  // The body stays active until CloseComplete, so a call during the closing tween is ignored as
  // well.
  if (!body || body->activeSelf()) return;
  if (auto* scenes = SceneManager::Instance()) scenes->AddNowLayerCloseCallBack(MyLayerClose());
  isDialogAnimation = true;
  auto& tweens = eng::tween::TweenService::Of(engine());
  if (SpriteController* back = backGround.Get()) {
    tweens.StopTweens(back->gameObject());
    colorTemp = back->Color();
    colorTemp.a = FADE_ALPHA;
    // Starts the background from clear; the tween then brings alpha up to FADE_ALPHA in half of
    // OPEN_TIME, 0.25 s with the defaults.
    back->SetColorA(0.0f);
    back->gameObject().SetActive(true);
    tweens.ColorTo(back->gameObject(), colorTemp, RealTime(OPEN_TIME * 0.5f, easing::EASE_TYPE::easeOutQuad));
  }
  tweens.StopTweens(*body);
  body->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  body->SetActive(true);
  eng::Ref<SimpleDialogBase> self = SelfRef<SimpleDialogBase>();
  // The callback holds a Ref instead of a raw pointer and skips OpenComplete if the dialog is gone
  // when the tween ends.
  tweens.ScaleTo(*body, XY(1.0f), RealTime(OPEN_TIME, easing::EASE_TYPE::easeOutBack, [self] {
                   if (auto* d = self.Get()) d->OpenComplete();
                 }));
}

void SimpleDialogBase::Close() {
  eng::GameObject* body = dialog.Get();
  if (!body) return;
  isDialogAnimation = true;
  auto& tweens = eng::tween::TweenService::Of(engine());
  if (SpriteController* back = backGround.Get()) {
    tweens.StopTweens(back->gameObject());
    colorTemp = back->Color();
    colorTemp.a = 0.0f;
    tweens.ColorTo(back->gameObject(), colorTemp, RealTime(OPEN_TIME, easing::EASE_TYPE::easeOutQuad));
  }
  // Close does not check for a running animation, so it may cut into the opening tween; the scale
  // then jumps to full size before shrinking.
  tweens.StopTweens(*body);
  body->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  eng::Ref<SimpleDialogBase> self = SelfRef<SimpleDialogBase>();
  tweens.ScaleTo(*body, XY(0.0f), RealTime(OPEN_TIME, easing::EASE_TYPE::easeInBack, [self] {
                   if (auto* d = self.Get()) d->CloseComplete();
                 }));
}

void SimpleDialogBase::OpenComplete() {
  isDialogAnimation = false;
  if (OnOpenComplete) OnOpenComplete();
}

void SimpleDialogBase::CloseComplete() {
  if (SpriteController* back = backGround.Get()) back->gameObject().SetActive(false);
  if (eng::GameObject* body = dialog.Get()) body->SetActive(false);
  isDialogAnimation = false;
  if (auto* scenes = SceneManager::Instance()) {
    // Only our own entry: a dialog opened on top of this one keeps its place.
    if (scenes->GetNowLayerCloseCallBack() == MyLayerClose()) scenes->CloseComplete();
  }
  // Runs last, when the body is inactive and the flag cleared, so a handler can open this dialog
  // again at once.
  if (OnCloseComplete) OnCloseComplete();
}

void SimpleDialogBase::ClickReturnButton() {
  if (IsBtnActive()) Close();
}

// A layer close request of whatever type passes the same IsBtnActive check as the button, so it is
// ignored in mid-animation.
void SimpleDialogBase::LayerEnd(LayerCloseType /*_closeType*/) { ClickReturnButton(); }

bool SimpleDialogBase::IsActive() const {
  auto* scenes = SceneManager::Instance();
  return scenes && scenes->GetNowLayerCloseCallBack() == MyLayerClose();
}

bool SimpleDialogBase::IsBtnActive() const {
  const eng::GameObject* body = dialog.Get();
  return IsActive() && body && body->activeSelf() && !isDialogAnimation;
}

bool SimpleDialogBase::IsOpen() const {
  const eng::GameObject* body = dialog.Get();
  return body && body->activeSelf();
}
