/*
 * Refits the camera's viewport and field of view when the 2-D camera's height or rectangle differs
 * from the last fit.
 */
#include "cutfood/WorldCameraFit.h"

#include "frame/camera/GlobalCameraManager.h"
#include "platform/engine/GameObject.h"

float WorldCameraFit::FieldOfViewFor(float nativeHeight) const {
  // A height 230.55 above the standard adds 10 degrees, making 60 from the default 50.
  return baseFieldOfView + (nativeHeight - GlobalCameraManager::STANDARD_RESOLUTION.y) / UNITS_PER_DEGREE;
}

void WorldCameraFit::Fit(bool force) {
  eng::Camera* cam = camera.Get();
  if (!cam) cam = gameObject().GetComponent<eng::Camera>();
  auto* manager = GlobalCameraManager::Instance();
  if (!cam || !manager) return;
  const float height = manager->GetNativeHeight();
  const eng::Rect& rect = manager->GetGlobalRect();
  const bool same = height == fittedHeight_ && rect.x == fittedRect_.x && rect.y == fittedRect_.y &&
                    rect.width == fittedRect_.width && rect.height == fittedRect_.height;
  // A height of zero or less is refused even when forced, and nothing is remembered, so the next
  // frame tries again.
  if (height <= 0.0f || (!force && same)) return;
  fittedHeight_ = height;
  fittedRect_ = rect;
  manager->SetCameraGlobalRect(cam);
  cam->fieldOfView = FieldOfViewFor(height);
}
