#pragma once
// Covers the screen while the scene manager swaps screens: fades to the cover
// colour, optionally shows a loading picture, has the old screen removed and
// the new one created, lifts the game pause and fades back. Runs on unscaled
// time, so it moves while the game's time stands still.
#include <glm/vec4.hpp>

#include "core/ComponentExtension.h"
#include "frame/scene/FadeType.h"
#include "frame/scene/SceneType.h"
#include "platform/engine/ColorTarget.h"
#include "platform/engine/Ref.h"

class LoadingManager : public ComponentExtension {
 public:
  // Scene settings.
  float FADE_TIME = 0.3f;
  eng::Ref<eng::GameObject> mFadeObject;  // the full-screen cover, shown and hidden
  eng::Ref<eng::ColorTarget> mFade;       // the cover's own material colour
  eng::Ref<eng::GameObject> mLoading;     // the loading picture

  void STATE_FADE(FADE_TYPE _type, bool _loadingflg = false, float _loadingTime = 0.0f, float _loadingDelay = 0.0f);
  void OpenLayer();
  void LayerEnd(LayerCloseType _closeType);
  bool IsActive() const;
  bool GetFadeFlg() const { return mFadeFlg; }
  void HideLoadingText() { isHideLoadingText = true; }
  void STATE_PAUSE();

  FADE_TYPE fadeType() const { return mFadeType; }
  float coverAlpha() const { return mCalcColor.a; }
  bool isLoadingPictureShown() const;

  void Awake() override;
  void Update() override;

 private:
  void ShowCover(bool shown);
  void WriteColor();
  void ShowLoading(bool shown);

  float LOADING_TIME = 0.0f;
  FADE_TYPE mFadeType = FADE_TYPE::NONE;
  glm::vec4 mCalcColor{0.0f, 0.0f, 0.0f, 0.0f};
  bool mLoadingFlg = false;
  bool mFadeFlg = false;
  float mIntervalTime = 0.0f;
  float mLoadingTime = 0.0f;
  bool isHideLoadingText = false;
};
