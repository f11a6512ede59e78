/*
 * Shows queued messages one at a time, with the front of mTextList as the one on screen. ShowToast
 * adds to the back, and Update takes the front through fade in, hold and fade out before popping
 * it and loading the next. ApplyAlpha passes the shared mColor.a on to background and text.
 */
#include "dialogs/ToastManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "dialogs/DM.h"
#include "dialogs/OptionDialog.h"

void ToastManager::Awake() {
  if (auto* back = mBackFade.Get()) mColor = back->GetColor();
  mColor.a = 0.0f;
  ApplyAlpha();
}

void ToastManager::ShowToast(const std::string& _text) {
  // Only a message that finds the queue empty is put up here; later ones get their text from
  // Update when their turn comes.
  if (mTextList.empty()) {
    ShowText(_text);
    mFadeState = FADE_STATE::IN;
  }
  mTextList.push_back(_text);
}

void ToastManager::ShowText(const std::string& _text) {
  auto* text = mToastText.Get();
  if (!text) return;
  text->SetText(_text);
  if (auto* back = mBackFade.Get()) {
    const glm::vec3 size = text->GetLocalBounds().size() * text->transform().localScale();
    back->SetDimensions({size.x + PADDING.x, size.y + PADDING.y});
  }
}

// The general dialog (the review prompt, a notice) or the option dialog is up
// with its backdrop, closing included.
bool ToastManager::IsDialogShown() const {
  if (const DM* dm = DM::Instance())
    if (dm->State() != DM::DIALOG_STATE::NON && dm->State() != DM::DIALOG_STATE::CLOSE) return true;
  const OptionDialog* options = engine().FindObjectOfType<OptionDialog>();
  return options && options->IsOpen();
}

void ToastManager::Update() {
  // A message waits, unseen, while a dialog dims the screen, then fades in afresh.
  if (!mTextList.empty() && IsDialogShown()) {
    if (!mWaiting) {
      mWaiting = true;
      mColor.a = 0.0f;
      ApplyAlpha();
    }
    return;
  }
  if (mWaiting) {
    mWaiting = false;
    mFadeState = FADE_STATE::IN;
    mFadeTime = 0.0f;
    mIntervalTime = 0.0f;
  }
  const float dt = engine().clock().deltaTime();
  // This is the hold after a fade in. It runs on below zero, and only a positive value holds up
  // the fade.
  mIntervalTime -= dt;
  if (mIntervalTime > 0.0f || mTextList.empty()) return;
  mFadeTime += dt;
  // The tiny value keeps a FADE_TIME of zero from causing a division by zero.
  const float fade = FADE_TIME > 0.0f ? FADE_TIME : 1e-6f;
  if (mFadeState == FADE_STATE::IN) {
    // With the defaults, 0.15 s into the fade gives 0.15 / 0.3 * 0.8 = 0.4.
    mColor.a = mFadeTime / fade * FADE_ALPHA;
    if (mFadeTime >= fade) {
      mColor.a = FADE_ALPHA;
      mFadeState = FADE_STATE::OUT;
      mFadeTime = 0.0f;
      mIntervalTime = FADE_INTERVAL;
    }
  } else {
    mColor.a = FADE_ALPHA * (1.0f - mFadeTime / fade);
    if (mFadeTime >= fade) {
      mFadeTime = 0.0f;
      mColor.a = 0.0f;
      mTextList.pop_front();
      if (!mTextList.empty()) {
        mFadeState = FADE_STATE::IN;
        ShowText(mTextList.front());
      }
    }
  }
  ApplyAlpha();
}

void ToastManager::ApplyAlpha() {
  const bool shown = mColor.a > 0.0f;
  if (auto* back = mBackFade.Get()) {
    back->SetColor(mColor);
    back->SetEnabled(shown);
  }
  if (auto* text = mToastText.Get()) {
    glm::vec4 c = text->GetColor();
    // Text alpha is relative to the background's peak: 0.4 of 0.8 gives 0.5, so the text is fully
    // opaque when the background reaches FADE_ALPHA.
    c.a = FADE_ALPHA > 0.0f ? mColor.a / FADE_ALPHA : 0.0f;
    text->SetColor(c);
    text->SetEnabled(shown);
  }
}
