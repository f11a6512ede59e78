#pragma once
// The renderer of headless runs: draws nothing and keeps the screen at the
// size it was given (the design size unless told otherwise). Texts and
// sprites measure themselves from the font and the sprite indexes either way,
// so layout behaves as with a window. It can build each frame's passes
// (buildFrames) for checks on what would be drawn; screenshots need the GL
// renderer and are refused with a warning.
#include "platform/render/RenderService.h"

namespace eng::render {

class NullRenderer : public RenderService {
 public:
  NullRenderer() = default;
  NullRenderer(int screenWidth, int screenHeight) : width_(screenWidth), height_(screenHeight) {}

  // The screen it reports from the next frame on (a headless "resize").
  void SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  bool buildFrames = false;
  FrameBuilder& builder() { return builder_; }

  bool CanCapture() const override { return false; }
  void BeginFrame(Engine& engine) override;
  void Render(Engine& engine) override;

 private:
  int width_ = 0, height_ = 0;  // 0: leave the engine's screen as it is
  FrameBuilder builder_;
};

}  // namespace eng::render
