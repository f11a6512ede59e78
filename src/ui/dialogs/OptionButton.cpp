/*
 * Makes an options dialog from a template on the first press and destroys it once the dialog
 * reports that it has closed, so the next press makes a new one. It also runs a hint object that
 * fades out and is then destroyed. The callbacks hold a Ref to the button, not a pointer, and do
 * nothing if the button has gone by the time they fire.
 */
#include "ui/dialogs/OptionButton.h"

#include "audio/AudioManager.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenService.h"

void OptionButton::OpenDialog() {
  auto* scenes = SceneManager::Instance();
  if (scenes && scenes->GetFadeFlg()) return;
  if (!dialog.Get()) {
    if (!dialogTemplate) {
      eng::Log::Error("OptionButton: no dialog template");
      return;
    }
    eng::GameObject* made = engine().Instantiate(*dialogTemplate, dialogAnchor.Get());
    OptionDialog* d = made ? made->GetComponent<OptionDialog>() : nullptr;
    // A template without an OptionDialog is logged and its instance destroyed, so a failed press
    // leaves no stray object.
    if (!d) {
      eng::Log::Error("OptionButton: the dialog template has no OptionDialog");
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
  eng::tween::TweenService::Of(engine()).StopTweens(d->gameObject(), true);
  engine().Destroy(&d->gameObject());
  dialog.Reset();
}

void OptionButton::PopAnimation() {
  eng::GameObject* pop = pop_auto.Get();
  if (!pop) return;
  auto& tweens = eng::tween::TweenService::Of(engine());
  eng::Ref<OptionButton> self = SelfRef<OptionButton>();
  // The fade's end calls DestroyPop, which is also what ends the endless scaling started below.
  tweens.ColorTo(*pop, {1.0f, 1.0f, 1.0f, 0.0f},
                 {.time = POP_FADE_TIME, .delay = POP_FADE_DELAY, .ease = easing::EASE_TYPE::easeOutQuad,
                  .onComplete = [self] {
                    if (auto* b = self.Get()) b->DestroyPop();
                  }});
  tweens.ScaleTo(*pop, {.x = 1.1f, .y = 1.1f},
                 {.time = 1.0f, .ease = easing::EASE_TYPE::easeInOutSine, .loop = eng::tween::LoopType::PingPong});
}

void OptionButton::DestroyPop() {
  eng::GameObject* pop = pop_auto.Get();
  if (!pop) return;
  // While the screen itself goes, the hint goes with it.
  if (!IsDestroyQueued() && !pop->IsDestroyQueued()) {
    eng::tween::TweenService::Of(engine()).StopTweens(*pop);
    engine().Destroy(pop);
  }
  // Cleared in either case, so a second call returns early.
  pop_auto.Reset();
}
