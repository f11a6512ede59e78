#pragma once
// Short messages that fade in, stay a moment and fade out, one after another;
// while a dialog dims the screen the message waits and starts again after it:
//
//   ToastManager::Instance()->ShowToast("New best: 12!");
#include <deque>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/SingletonCustom.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/render/TextMesh.h"

class ToastManager : public SingletonCustom<ToastManager> {
 public:
  enum class FADE_STATE { IN = 0, OUT = 1 };

  // Scene settings.
  float FADE_TIME = 0.3f;
  float FADE_ALPHA = 0.8f;
  float FADE_INTERVAL = 1.6f;
  eng::Ref<eng::render::SlicedSprite> mBackFade;
  eng::Ref<eng::render::TextMesh> mToastText;
  glm::vec2 PADDING{60.0f, 36.0f};  // around the text, so the background fits each message

  void Awake() override;
  void Update() override;

  void ShowToast(const std::string& _text);

  FADE_STATE State() const { return mFadeState; }
  std::size_t Queued() const { return mTextList.size(); }
  // The message on screen now, or empty.
  std::string Showing() const { return mTextList.empty() ? std::string() : mTextList.front(); }
  // The message queued last, or empty.
  std::string Newest() const { return mTextList.empty() ? std::string() : mTextList.back(); }
  float Alpha() const { return mColor.a; }
  bool IsWaiting() const { return mWaiting; }

 private:
  void ShowText(const std::string& _text);
  void ApplyAlpha();
  bool IsDialogShown() const;

  FADE_STATE mFadeState = FADE_STATE::IN;
  glm::vec4 mColor{0.0f, 0.0f, 0.0f, 0.0f};
  std::deque<std::string> mTextList;
  float mFadeTime = 0.0f;
  float mIntervalTime = 0.0f;
  bool mWaiting = false;
};
