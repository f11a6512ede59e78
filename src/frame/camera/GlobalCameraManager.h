#pragma once
// Holds the game's design size (750 × 1334, portrait) and fits the main 2-D
// camera to the device's screen, either showing exactly the design area with
// bars (ViewSetting) or filling the screen and widening the view along the
// longer side (ViewSettingFullScreen). Layout code reads the design size; other
// cameras copy the chosen viewport with SetCameraGlobalRect.
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>

#include "core/SingletonCustom.h"
#include "platform/engine/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/CameraAnchor.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/engine/DesignSize.h"

// The screen orientations the camera manager knows; the game runs in PORTRAIT.
enum class Orientation { PORTRAIT = 0, LANDSCAPE = 1, AUTO = 2 };

class GlobalCameraManager : public SingletonCustom<GlobalCameraManager> {
 public:
  static constexpr float DESIGN_WIDTH = static_cast<float>(eng::kDesignWidth);
  static constexpr float DESIGN_HEIGHT = static_cast<float>(eng::kDesignHeight);
  // ViewSetting widens the view with the screen up to this many units.
  static constexpr float MAX_VIEW_WIDTH = 1000.0f;
  static inline const glm::vec2 STANDARD_RESOLUTION{DESIGN_WIDTH, DESIGN_HEIGHT};

  // Scene settings.
  bool SHOW_WINDOW_SIZE = false;
  eng::Ref<eng::render::TextMesh> mWindowWidthText;
  eng::Ref<eng::render::TextMesh> mWindowHeightText;
  std::vector<eng::Ref<eng::render::CameraAnchor>> cameraAnchorList;

  void Awake() override;

  // Stores the screen size and the camera, then fits the camera.
  void SetInit(int _width, int _heiht, eng::render::PixelPerfectCamera* _camera, bool _fullScreen = true);
  void ViewSetting(eng::render::PixelPerfectCamera* _camera);
  void ViewSettingFullScreen(eng::render::PixelPerfectCamera* _camera);

  float GetWidth() const { return DESIGN_WIDTH; }
  float GetHeight() const { return DESIGN_HEIGHT; }
  glm::vec2 StandardResolution() const { return STANDARD_RESOLUTION; }
  // The main camera's native size (valid after SetInit; 0 before).
  float GetNativeWidth() const;
  float GetNativeHeight() const;

  float GameWidth() const { return mGameWidth; }
  float GameHeight() const { return mGameHeight; }
  float GameWidthBuf() const { return mGameWidthBuf; }
  float GameHeightBuf() const { return mGameHeightBuf; }
  int ScreenWidth() const { return mScreenWidth; }
  int ScreenHeight() const { return mScreenHeight; }
  Orientation NowOrientation() const { return nowOrientation; }
  bool IsPortrait() const { return nowOrientation == Orientation::PORTRAIT; }
  bool IsVerticalFull() const { return isVerticalFull; }

  // The pixel-perfect camera when that kind is asked for; otherwise the plain
  // camera of the main camera's object, looked up once, as the kind asked for.
  template <class T>
  T* GetMainCamera() {
    if constexpr (std::is_same_v<T, eng::render::PixelPerfectCamera>) {
      return mMainCamera2D.Get();
    } else {
      if (!mMainCamera.Get()) {
        eng::render::PixelPerfectCamera* cam2d = mMainCamera2D.Get();
        eng::Camera* plain = cam2d ? cam2d->gameObject().GetComponent<eng::Camera>() : nullptr;
        mMainCamera = plain ? plain->SelfRef<eng::Camera>() : eng::Ref<eng::Camera>();
      }
      return dynamic_cast<T*>(mMainCamera.Get());
    }
  }

  // Gives another camera the main camera's viewport.
  void SetCameraGlobalRect(eng::Camera* _camera) const;
  void SetGlobalRect(const eng::Rect& _rect) { mGlobalRect = _rect; }
  const eng::Rect& GetGlobalRect() const { return mGlobalRect; }

 private:
  void BeginFitting(eng::render::PixelPerfectCamera* _camera);
  void FinishFitting(eng::render::PixelPerfectCamera* _camera, float _width, float _height);

  int mScreenWidth = 0;
  int mScreenHeight = 0;
  float mGameWidth = 0.0f;
  float mGameHeight = 0.0f;
  float mGameWidthBuf = 0.0f;
  float mGameHeightBuf = 0.0f;
  eng::Rect mGlobalRect{0.0f, 0.0f, 0.0f, 0.0f};
  eng::Ref<eng::render::PixelPerfectCamera> mMainCamera2D;
  eng::Ref<eng::Camera> mMainCamera;
  Orientation nowOrientation = Orientation::PORTRAIT;
  bool isVerticalFull = false;
  // Working values of the fitting in progress (single precision, as the
  // native sizes are cut from them).
  float rx_ = 1.0f, ry_ = 1.0f, m_ = 1.0f;
};
