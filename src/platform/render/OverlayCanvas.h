#pragma once
// A canvas drawn over everything the cameras drew, in screen space: what
// transitions and full-screen covers use. Its pictures (OverlayImage) are the
// active ones below its object, drawn in scene order; canvases draw by
// increasing sorting order. Canvas units are screen pixels divided by the
// scale factor, which can follow the screen size against a reference size.
#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/render/DrawList.h"

namespace eng::render {

class OverlayCanvas : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatch { MatchWidthOrHeight, Expand, Shrink };

  int sortingOrder = 0;
  bool pixelPerfect = false;
  ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;                  // constant pixel size
  glm::vec2 referenceResolution{800.0f, 600.0f};
  ScreenMatch screenMatch = ScreenMatch::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;           // 0: width decides, 1: height
  float referencePixelsPerUnit = 100.0f;

  // Screen pixels per canvas unit on a screen of this size.
  float ComputeScaleFactor(const glm::vec2& screen) const;
  glm::vec2 CanvasSize(const glm::vec2& screen) const { return screen / ComputeScaleFactor(screen); }

  // Adds its pictures, in screen pixels, to an overlay list.
  void Collect(DrawList& list, const glm::vec2& screen);
};

}  // namespace eng::render
