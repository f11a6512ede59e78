/*
 * Derives the camera's orthographic size from the native size and the viewport's pixels, again
 * each frame, so a resized screen is picked up without any notice.
 */
#include "platform/toolkit/PixelPerfectCamera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace eng::render {

void PixelPerfectCamera::Awake() { Apply(); }

Camera* PixelPerfectCamera::camera() {
  if (Camera* c = camera_.Get(); c && !c->IsDestroyed()) return c;
  Camera* c = gameObject().GetComponent<Camera>();
  if (!c) c = &gameObject().AddComponent<Camera>();
  camera_ = c->SelfRef<Camera>();
  return c;
}

void PixelPerfectCamera::SetNativeResolution(float width, float height) {
  // At least 1, as Apply divides by both.
  nativeWidth_ = std::max(width, 1.0f);
  nativeHeight_ = std::max(height, 1.0f);
  Apply();
}

Rect PixelPerfectCamera::viewport() const {
  // Reads only the remembered camera; until camera() has found or added one, this is a default
  // Rect.
  const Camera* c = camera_.Get();
  return c ? c->rect : Rect{};
}

void PixelPerfectCamera::SetViewport(const Rect& rect) {
  camera()->rect = rect;
  Apply();
}

void PixelPerfectCamera::Apply() {
  Camera* c = camera();
  c->orthographic = true;
  const Rect px = c->pixelRect();
  // Without a pixel area there is no scale to compute, so the native height is used as it is.
  if (px.width <= 0.0f || px.height <= 0.0f) {
    c->orthographicSize = nativeHeight_ * 0.5f;
    return;
  }
  // Pixels per unit that fit the whole native area; the view height follows.
  const float scale = std::min(px.width / nativeWidth_, px.height / nativeHeight_);
  // Native 1000 by 500 in 2000 by 2000 pixels: the scale is min(2, 4) = 2, the size 500, and the
  // view 1000 units high.
  c->orthographicSize = px.height / scale * 0.5f;
}

float PixelPerfectCamera::PixelsPerUnit() {
  Camera* c = camera();
  const Rect px = c->pixelRect();
  return c->orthographicSize > 0.0f ? px.height / (2.0f * c->orthographicSize) : 1.0f;
}

}  // namespace eng::render
