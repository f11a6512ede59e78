/*
 * Builds the option dialog on demand, fills it from the stored settings, and destroys it once its
 * close has completed. Apart from that it runs the hint's pulse and fade. The callbacks capture a
 * Ref to this button and check it before use, because a close or a fade can end after the button
 * has gone.
 */
#include "dialogs/OptionButton.h"

#include "audio/AudioManager.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenService.h"

void OptionButton::OpenDialog() {
  auto* scenes = SceneManager::Instance();
  if (scenes && scenes->GetFadeFlg()) return;
  // A dialog still present is reused: it is reloaded and opened again instead of a second one
  // being built.
  if (!dialog.Get()) {
    if (!dialogTemplate) {
      eng::Log::Error("OptionButton: no dialog template");
      return;
    }
    eng::GameObject* made = engine().Instantiate(*dialogTemplate, dialogAnchor.Get());
    OptionDialog* d = made ? made->GetComponent<OptionDialog>() : nullptr;
    if (!d) {
      eng::Log::Error("OptionButton: the dialog template has no OptionDialog");
      // The unusable instance would otherwise stay under the anchor.
      if (made) engine().Destroy(made);
      return;
    }
    dialog = d->SelfRef<OptionDialog>();
  }
  OptionDialog* d = dialog.Get();
  d->LoadParams();
  d->Open();
  eng::Ref<OptionButton> self = SelfRef<OptionButton>();
  d->OnCloseComplete = [self] {
    if (auto* b = self.Get()) b->Close();
  };
  if (auto* audio = AudioManager::Instance()) audio->SePlay(SE_INDEX::BUTTON_COMMON);
}

void OptionButton::Close() {
  OptionDialog* d = dialog.Get();
  if (!d) return;
  // Tweens are stopped before the object goes, so none keeps driving it.
  eng::tween::TweenService::Of(engine()).StopTweens(d->gameObject(), true);
  engine().Destroy(&d->gameObject());
  dialog.Reset();
}

// The fade waits 13 seconds and takes 2, so the hint is removed after about 15. The pulse loops
// without end, and stops only when DestroyPop stops the tweens.
void OptionButton::PopAnimation() {
  eng::GameObject* pop = pop_auto.Get();
  if (!pop) return;
  auto& tweens = eng::tween::TweenService::Of(engine());
  eng::Ref<OptionButton> self = SelfRef<OptionButton>();
  eng::tween::TweenOptions fade;
  fade.time = POP_FADE_TIME;
  fade.delay = POP_FADE_DELAY;
  fade.ease = easing::EASE_TYPE::easeOutQuad;
  fade.onComplete = [self] {
    if (auto* b = self.Get()) b->DestroyPop();
  };
  tweens.ColorTo(*pop, {1.0f, 1.0f, 1.0f, 0.0f}, fade);
  eng::tween::TweenOptions pulse;
  pulse.time = 1.0f;
  pulse.ease = easing::EASE_TYPE::easeInOutSine;
  pulse.loop = eng::tween::LoopType::PingPong;
  eng::tween::Axes grown;
  grown.x = 1.1f;
  grown.y = 1.1f;
  tweens.ScaleTo(*pop, grown, pulse);
}

// Reached from the end of the fade and from OnDisable; the Reset makes a second call return early.
void OptionButton::DestroyPop() {
  eng::GameObject* pop = pop_auto.Get();
  if (!pop) return;
  // While the screen itself goes, the hint goes with it.
  if (!IsDestroyQueued() && !pop->IsDestroyQueued()) {
    eng::tween::TweenService::Of(engine()).StopTweens(*pop);
    engine().Destroy(pop);
  }
  pop_auto.Reset();
}
