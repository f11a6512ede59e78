#pragma once
// The 2-D camera of the screens: an orthographic camera that shows a native
// size of world units (design pixels) within its viewport. When the viewport
// has another shape than the native size, the whole native area stays visible
// and the view widens along the other axis; world units stay square.
// The object's camera is added when missing; the camera looks along +z, so
// sprites in front of it (greater z) are seen.
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/render/BeforeFrame.h"
#include "platform/engine/DesignSize.h"

namespace eng::render {

class PixelPerfectCamera : public Component, public BeforeFrame {
 public:
  // Applied before everything else each frame, so touches convert with it.
  int ExecutionOrder() const override { return -10000; }

  float nativeWidth() const { return nativeWidth_; }
  float nativeHeight() const { return nativeHeight_; }
  void SetNativeResolution(float width, float height);

  // The camera's viewport, in fractions of the screen.
  Rect viewport() const;
  void SetViewport(const Rect& rect);

  Camera* camera();
  // Screen pixels per world unit as the camera is now.
  float PixelsPerUnit();
  // Brings the camera's projection in line with the native size and screen.
  void Apply();

  void Awake() override;
  void Update() override { Apply(); }
  void PrepareFrame() override { Apply(); }

 private:
  float nativeWidth_ = static_cast<float>(kDesignWidth);
  float nativeHeight_ = static_cast<float>(kDesignHeight);
  Ref<Camera> camera_;
};

}  // namespace eng::render
