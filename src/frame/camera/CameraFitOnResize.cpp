/*
 * Compares the screen size with the last fitted one each frame and fits again when they differ.
 */
#include "frame/camera/CameraFitOnResize.h"

#include "frame/camera/GlobalCameraManager.h"
#include "platform/engine/Engine.h"

void CameraFitOnResize::Update() {
  const eng::ScreenInfo& s = engine().screen();
  if (s.width != fittedWidth_ || s.height != fittedHeight_) Fit();
}

void CameraFitOnResize::Fit() {
  GlobalCameraManager* manager = GlobalCameraManager::Instance();
  if (!manager) return;
  eng::render::PixelPerfectCamera* cam = camera.Get();
  if (!cam) cam = gameObject().GetComponent<eng::render::PixelPerfectCamera>();
  const eng::ScreenInfo& s = engine().screen();
  // Recorded only once a manager exists, so until then Update keeps trying every frame.
  fittedWidth_ = s.width;
  fittedHeight_ = s.height;
  manager->SetInit(s.width, s.height, cam, fullScreen);
}
