/*
 * Works out how many screen pixels one canvas unit covers and passes that factor, with the canvas
 * size, to the enabled images below the object. The images lay themselves out in canvas units and
 * use the factor to reach pixels.
 */
#include "platform/render/OverlayCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/OverlayImage.h"

namespace eng::render {

float OverlayCanvas::ComputeScaleFactor(const glm::vec2& screen) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
  const float rx = screen.x / std::max(referenceResolution.x, 1.0f);
  const float ry = screen.y / std::max(referenceResolution.y, 1.0f);
  float k = 1.0f;
  // With an 800x600 reference and a 1600x600 screen, rx is 2 and ry is 1: Expand gives 1, Shrink
  // gives 2 and an even match about 1.41.
  switch (screenMatch) {
    case ScreenMatch::Expand: k = std::min(rx, ry); break;
    case ScreenMatch::Shrink: k = std::max(rx, ry); break;
    case ScreenMatch::MatchWidthOrHeight: {
      // Blended in log space, so halfway between ×2 and ×0.5 is ×1.
      const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      k = std::pow(2.0f, std::log2(std::max(rx, 1e-6f)) * (1.0f - t) + std::log2(std::max(ry, 1e-6f)) * t);
      break;
    }
  }
  // The floor keeps the factor above zero, since Collect divides the screen by it.
  return std::max(k, 1e-4f);
}

void OverlayCanvas::Collect(DrawList& list, const glm::vec2& screen) {
  const float k = ComputeScaleFactor(screen);
  const glm::vec2 canvas = screen / k;
  std::vector<OverlayImage*> images;
  gameObject().GetComponentsInChildren(images);
  for (OverlayImage* image : images)
    if (image->isActiveAndEnabled()) image->Collect(list, canvas, k, sortingOrder);
}

}  // namespace eng::render
