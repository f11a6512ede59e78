/*
 * Turns a screen size into the camera's native resolution and viewport. SetInit stores the size
 * and camera, then one of the two view methods calls BeginFitting, works out the view size and
 * hands it to FinishFitting. The ratios and mGlobalRect are shared between these steps, so
 * BeginFitting has to run first.
 */
#include "frame/camera/GlobalCameraManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void GlobalCameraManager::Awake() {
  if (SHOW_WINDOW_SIZE) {
    for (auto* text : {mWindowWidthText.Get(), mWindowHeightText.Get()})
      if (text) text->gameObject().SetActive(true);
  }
  nowOrientation = Orientation::PORTRAIT;
}

namespace {
// A minimised window reports 0 x 0: nothing to fit to, so the last fitting stays as it is.
bool NoScreenToFit(int width, int height) {
  if (width > 0 && height > 0) return false;
  eng::Log::Warning(fmt::format("GlobalCameraManager: no screen size to fit to ({} x {}); keeping the last fitting",
                                width, height));
  return true;
}
}  // namespace

void GlobalCameraManager::SetInit(int _width, int _heiht, eng::render::PixelPerfectCamera* _camera, bool _fullScreen) {
  if (NoScreenToFit(_width, _heiht)) return;
  mScreenWidth = _width;
  mScreenHeight = _heiht;
  mMainCamera2D = _camera ? _camera->SelfRef<eng::render::PixelPerfectCamera>() : eng::Ref<eng::render::PixelPerfectCamera>();
  // Drops the cached plain camera, so GetMainCamera looks it up again on the new camera's object.
  mMainCamera.Reset();
  if (_fullScreen)
    ViewSettingFullScreen(_camera);
  else
    ViewSetting(_camera);
  if (SHOW_WINDOW_SIZE) {
    if (auto* t = mWindowWidthText.Get()) t->SetText(std::to_string(mScreenWidth));
    if (auto* t = mWindowHeightText.Get()) t->SetText(std::to_string(mScreenHeight));
  }
}

void GlobalCameraManager::BeginFitting(eng::render::PixelPerfectCamera*) {
  mGlobalRect = {0.0f, 0.0f, 1.0f, 1.0f};
  rx_ = static_cast<float>(mScreenWidth) / DESIGN_WIDTH;
  ry_ = static_cast<float>(mScreenHeight) / DESIGN_HEIGHT;
  // The smaller ratio is the largest scale at which the whole design area fits: 1125 x 2436 gives
  // 1.5 and about 1.83, so 1.5 is used.
  m_ = std::min(rx_, ry_);
  isVerticalFull = rx_ > ry_;
  // Keeps the size of the previous fitting before FinishFitting overwrites it.
  mGameWidthBuf = mGameWidth;
  mGameHeightBuf = mGameHeight;
}

void GlobalCameraManager::FinishFitting(eng::render::PixelPerfectCamera* _camera, float _width, float _height) {
  mGameWidth = _width;
  mGameHeight = _height;
  if (_camera) {
    _camera->SetNativeResolution(_width, _height);
    // The main camera draws in the chosen area, so the bars are really there.
    _camera->SetViewport(mGlobalRect);
  }
  // Anchors come last, once the camera has its new resolution and viewport.
  for (const auto& anchor : cameraAnchorList)
    if (auto* a = anchor.Get()) a->Refresh();
}

void GlobalCameraManager::ViewSetting(eng::render::PixelPerfectCamera* _camera) {
  // Checked here too, because a direct call before SetInit finds the stored size still 0 x 0,
  // which would be divided by below.
  if (NoScreenToFit(mScreenWidth, mScreenHeight)) return;
  BeginFitting(_camera);
  const float sw = static_cast<float>(mScreenWidth), sh = static_cast<float>(mScreenHeight);
  // A screen of 2668 x 2668 has a scale of 2 and would show 1334 units across, so the width is
  // capped at 1000. The viewport is then about 0.75 wide, centred, with bars left and right.
  const float w = static_cast<float>(static_cast<int>(rx_ <= ry_ ? DESIGN_WIDTH : std::min(sw / m_, MAX_VIEW_WIDTH)));
  const float h = DESIGN_HEIGHT;
  const float rw = m_ * w / sw, rh = m_ * h / sh;
  mGlobalRect = {(1.0f - rw) / 2.0f, (1.0f - rh) / 2.0f, rw, rh};
  FinishFitting(_camera, w, h);
}

void GlobalCameraManager::ViewSettingFullScreen(eng::render::PixelPerfectCamera* _camera) {
  if (NoScreenToFit(mScreenWidth, mScreenHeight)) return;
  BeginFitting(_camera);
  const float sw = static_cast<float>(mScreenWidth), sh = static_cast<float>(mScreenHeight);
  float w = DESIGN_WIDTH, h = DESIGN_HEIGHT;
  // The tighter side keeps its design size and the other grows: 1125 x 2436 at scale 1.5 gives 750
  // x 1624. The viewport stays the full screen set by BeginFitting.
  if (rx_ <= ry_)
    h = static_cast<float>(static_cast<int>(sh / m_));
  else
    w = static_cast<float>(static_cast<int>(sw / m_));
  eng::Log::Info(fmt::format("mGameWidth = {} : mGameHeight = {}", w, h));
  FinishFitting(_camera, w, h);
}

float GlobalCameraManager::GetNativeWidth() const {
  const auto* c = mMainCamera2D.Get();
  return c ? c->nativeWidth() : 0.0f;
}

float GlobalCameraManager::GetNativeHeight() const {
  const auto* c = mMainCamera2D.Get();
  return c ? c->nativeHeight() : 0.0f;
}

void GlobalCameraManager::SetCameraGlobalRect(eng::Camera* _camera) const {
  // Copies the value once, so call it again after a new fitting. Before the first one the
  // rectangle has no width or height.
  if (_camera) _camera->rect = mGlobalRect;
}
