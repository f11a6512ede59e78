/*
 * Runs the screen fade as a state machine stepped by Update. STATE_FADE stores the request, marks
 * the fade as running and puts an entry on the scene manager's layer stack; Update then walks from
 * the OUT states through IN_INIT and IN to NONE. When the fade carries a screen change, the old
 * screen is removed at the end of OUT and the new one is loaded in IN_INIT, so a full fade does
 * both under an opaque cover. mIntervalTime holds whichever state is current, and mLoadingTime is
 * the clock of both fades.
 */
#include "frame/scene/LoadingManager.h"

#include "core/StateBaseClass.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/Engine.h"

void LoadingManager::Awake() {
  mFadeType = FADE_TYPE::NONE;
  if (auto* cover = mFade.Get()) mCalcColor = cover->GetColor();
  mLoadingFlg = false;
  mFadeFlg = false;
  mIntervalTime = 0.0f;
  mLoadingTime = 0.0f;
}

void LoadingManager::STATE_FADE(FADE_TYPE _type, bool _loadingflg, float _loadingTime, float _loadingDelay) {
  // Plain IN and OUT enter through their INIT states, which set the starting alpha and reset
  // mLoadingTime; the immediate types pass unchanged.
  if (_type == FADE_TYPE::IN) _type = FADE_TYPE::IN_INIT;
  if (_type == FADE_TYPE::OUT) _type = FADE_TYPE::OUT_INIT;
  mFadeType = _type;
  LOADING_TIME = _loadingTime;
  mFadeFlg = true;
  mLoadingFlg = _loadingflg;
  mIntervalTime = _loadingDelay;
  OpenLayer();
}

void LoadingManager::OpenLayer() {
  if (auto* scenes = SceneManager::Instance())
    scenes->AddNowLayerCloseCallBack(LayerClose::Bind<&LoadingManager::LayerEnd>(this, "LayerEnd"));
}

// The fade holds the top of the stack: the back key is swallowed while it runs.
void LoadingManager::LayerEnd(LayerCloseType /*_closeType*/) {}

bool LoadingManager::IsActive() const {
  auto* scenes = SceneManager::Instance();
  return scenes &&
         scenes->GetNowLayerCloseCallBack() ==
             LayerClose::Bind<&LoadingManager::LayerEnd>(const_cast<LoadingManager*>(this), "LayerEnd");
}

// Leaves the cover at the alpha it has reached. With mFadeFlg down, SceneManager::NextScene
// accepts requests again.
void LoadingManager::STATE_PAUSE() {
  mFadeType = FADE_TYPE::NONE;
  mFadeFlg = false;
}

bool LoadingManager::isLoadingPictureShown() const {
  auto* picture = mLoading.Get();
  return picture && picture->activeInHierarchy();
}

void LoadingManager::ShowCover(bool shown) {
  if (auto* cover = mFadeObject.Get()) cover->SetActive(shown);
}

void LoadingManager::WriteColor() {
  if (auto* cover = mFade.Get()) cover->SetColor(mCalcColor);
}

void LoadingManager::ShowLoading(bool shown) {
  if (auto* picture = mLoading.Get()) picture->SetActive(shown);
}

void LoadingManager::Update() {
  const float dt = engine().clock().unscaledDeltaTime();
  // One timer serves the start delay, the loading picture and the short hold before fading in. The
  // frame that uses it up still returns, so the state moves on one Update later.
  if (mIntervalTime > 0.0f) {
    mIntervalTime -= dt;
    return;
  }
  SceneManager* scenes = nullptr;
  switch (mFadeType) {
    case FADE_TYPE::OUT_INIT:
      mCalcColor.a = 0.0f;
      mLoadingTime = 0.0f;
      WriteColor();
      ShowCover(true);
      mFadeType = FADE_TYPE::OUT;
      break;
    case FADE_TYPE::OUT_IMMEDIATE:
      mCalcColor.a = 1.0f;
      // Starting at FADE_TIME still passes the test in OUT once, so the swap comes on a later
      // Update than this one.
      mLoadingTime = FADE_TIME;
      WriteColor();
      ShowCover(true);
      mFadeType = FADE_TYPE::OUT;
      break;
    case FADE_TYPE::OUT:
      // With FADE_TIME 0.3 and frames of 0.2 s the alpha goes to 0.67, then to 1 by clamping, and
      // the third frame takes the else branch.
      if (mLoadingTime <= FADE_TIME) {
        mLoadingTime += dt;
        mCalcColor.a = FADE_TIME > 0.0f ? mLoadingTime / FADE_TIME : 1.0f;
        if (mCalcColor.a > 1.0f) mCalcColor.a = 1.0f;
      } else {
        mCalcColor.a = 1.0f;
        if (mLoadingFlg) {
          if (LOADING_TIME > 0.0f) {
            mIntervalTime = LOADING_TIME;
            if (!isHideLoadingText) ShowLoading(true);
            // A HideLoadingText request is used up by one loading wait; it stays pending through
            // fades that have no loading time.
            isHideLoadingText = false;
          }
          if ((scenes = SceneManager::Instance())) scenes->DestroyScene();
        }
        mFadeType = FADE_TYPE::IN_INIT;
      }
      WriteColor();
      break;
    case FADE_TYPE::IN_INIT:
    case FADE_TYPE::IN_IMMEDIATE: {
      const bool immediate = mFadeType == FADE_TYPE::IN_IMMEDIATE;
      if (mLoadingFlg) {
        if ((scenes = SceneManager::Instance())) scenes->LoadScene();
        StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
      }
      ShowLoading(false);
      mCalcColor.a = immediate ? 0.0f : 1.0f;
      mLoadingTime = immediate ? FADE_TIME : 0.0f;
      WriteColor();
      ShowCover(true);
      mFadeType = FADE_TYPE::IN;
      // The next frame's delta, which can be long after a load, is spent on this wait instead of
      // on the fade.
      mIntervalTime = 0.1f;
      break;
    }
    case FADE_TYPE::IN:
      if (mLoadingTime <= FADE_TIME) {
        mLoadingTime += dt;
        mCalcColor.a = FADE_TIME > 0.0f ? 1.0f - mLoadingTime / FADE_TIME : 0.0f;
        if (mCalcColor.a < 0.0f) mCalcColor.a = 0.0f;
      } else {
        mCalcColor.a = 0.0f;
        mFadeType = FADE_TYPE::NONE;
        mFadeFlg = false;
        ShowCover(false);
        // LoadScene empties the layer stack, so after a screen change the top may belong to the
        // new screen; only the fade's own entry may be popped.
        if (IsActive())
          if ((scenes = SceneManager::Instance())) scenes->CloseComplete();
      }
      WriteColor();
      break;
    case FADE_TYPE::NONE:
      break;
  }
}
