#pragma once
// Fits the main 2-D camera at start and again whenever the screen changes
// size (a resized window, a turned device): calls the camera manager's
// SetInit with the screen size. The game uses the full-screen fitting, so a
// phone shows no bars and the design area is always wholly visible.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/PixelPerfectCamera.h"

class CameraFitOnResize : public eng::Component {
 public:
  // Before the game's own code, so it sees the fitted camera in the same frame.
  int ExecutionOrder() const override { return -9000; }

  // Scene settings: the camera to fit (the one on this object when not set)
  // and the fitting.
  eng::Ref<eng::render::PixelPerfectCamera> camera;
  bool fullScreen = true;

  void Start() override { Fit(); }
  void Update() override;
  void Fit();

 private:
  int fittedWidth_ = -1;
  int fittedHeight_ = -1;
};
