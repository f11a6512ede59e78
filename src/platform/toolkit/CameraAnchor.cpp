/*
 * Recomputes the object's place from the camera's current view on each refresh, falling back to
 * the main camera and leaving the object alone when there is none.
 */
#include "platform/toolkit/CameraAnchor.h"

#include "platform/engine/Transform.h"

namespace eng::render {

void CameraAnchor::SetCamera(Camera* camera) {
  camera_ = camera ? camera->SelfRef<Camera>() : Ref<Camera>();
  Refresh();
}

void CameraAnchor::Refresh() {
  Camera* cam = camera_.Get();
  if (!cam) cam = Camera::main();
  if (!cam) return;
  const glm::vec3 here = transform().position();
  // Taken before the move and handed back below, which keeps the object's depth.
  const float depth = (cam->worldToCameraMatrix() * glm::vec4(here, 1.0f)).z;
  const glm::vec2 f = AnchorFraction(anchor);
  glm::vec3 at = cam->ViewportToWorldPoint({f.x, f.y, depth});
  at += cam->transform().right() * offset.x + cam->transform().up() * offset.y;
  transform().SetPosition(at);
}

}  // namespace eng::render
