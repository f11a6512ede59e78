/*
 * Builds the view and projection matrices and uses them to turn points between world, viewport and
 * screen. World points go through both matrices to the viewport (0 to 1) and from there to pixels;
 * the way back works from the view's half height and the inverse view matrix. Both ways share
 * aspect and halfHeightAtUnit, so a change to the view's shape must reach both. The matrices are
 * kept between calls and checked against their inputs on each call, so the public fields may be
 * set freely without a notice to the camera.
 */
#include "platform/engine/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"

namespace eng {

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  // Through the engine's tag index: asked many times a frame (touches,
  // anchors), so never a walk of the scene.
  static const std::string kMainCamera = "MainCamera";
  const Engine& engine = Engine::Current();
  Camera* found = nullptr;
  // The index need not give scene order, so a later candidate replaces the found one only if it
  // stands earlier in the scene. An object without an enabled camera never replaces it.
  for (GameObject* o : engine.index().WithTag(kMainCamera)) {
    if (!o->activeInHierarchy() || (found && !engine.InSceneOrder(*o, found->gameObject()))) continue;
    if (auto* c = o->GetComponent<Camera>(); c && c->enabled()) found = c;
  }
  return found;
}

Rect Camera::pixelRect() const {
  const ScreenInfo& s = engine().screen();
  return {rect.x * s.width, rect.y * s.height, rect.width * s.width, rect.height * s.height};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A viewport without height counts as square, which avoids a division by zero.
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// The tangent of half the vertical angle. Below the kept aspect it grows by keepWidthBelowAspect /
// a: at 60 degrees it is 0.577, and with a kept aspect of 1 and an actual one of 0.5 it becomes
// 1.155, so the half width 1.155 * 0.5 stays 0.577.
float Camera::halfHeightAtUnit() const {
  const float fixed = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float a = aspect();
  if (keepWidthBelowAspect > 0.0f && a > 0.0f && a < keepWidthBelowAspect) return fixed * keepWidthBelowAspect / a;
  return fixed;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const glm::quat rotation = t.rotation();
  const glm::vec3 position = t.position();
  // Compared exactly, so the smallest move makes a new matrix.
  if (viewKnown_ && rotation == viewRotation_ && position == viewPosition_) return view_;
  // Rigid inverse: scale of the camera object does not distort the view.
  const glm::mat4 rot = glm::mat4_cast(glm::inverse(rotation));
  view_ = rot * glm::translate(glm::mat4(1.0f), -position);
  viewRotation_ = rotation;
  viewPosition_ = position;
  viewKnown_ = true;
  return view_;
}

bool Camera::ProjectionInputs::operator==(const ProjectionInputs& o) const {
  return orthographic == o.orthographic && fieldOfView == o.fieldOfView &&
         keepWidthBelowAspect == o.keepWidthBelowAspect && orthographicSize == o.orthographicSize &&
         nearClipPlane == o.nearClipPlane && farClipPlane == o.farClipPlane && rect.x == o.rect.x &&
         rect.y == o.rect.y && rect.width == o.rect.width && rect.height == o.rect.height &&
         screenWidth == o.screenWidth && screenHeight == o.screenHeight;
}

// The values stand in the order of the struct's fields. Any new setting that shapes the projection
// must be added to the struct, here and to the comparison, or projectionMatrix would go on
// returning the old matrix.
Camera::ProjectionInputs Camera::CurrentProjectionInputs() const {
  const ScreenInfo& s = engine().screen();
  return {orthographic, fieldOfView, keepWidthBelowAspect, orthographicSize, nearClipPlane, farClipPlane,
          rect,         s.width,     s.height};
}

glm::mat4 Camera::projectionMatrix() const {
  const ProjectionInputs now = CurrentProjectionInputs();
  if (projectionKnown_ && now == projectionInputs_) return projection_;
  projection_ = MakeProjectionMatrix();
  projectionInputs_ = now;
  projectionKnown_ = true;
  return projection_;
}

glm::mat4 Camera::MakeProjectionMatrix() const {
  // Camera space has z forward; clip space wants the view along -z, so flip z first.
  const glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect();
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane) * flip;
  }
  // The arc tangent turns the half height back into an angle, so the widening for narrow viewports
  // is included: 0.577 gives 30 degrees, doubled to 60.
  return glm::perspective(2.0f * std::atan(halfHeightAtUnit()), aspect(), nearClipPlane, farClipPlane) * flip;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 cam = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix() * cam;
  // In perspective w is the distance in front of the camera, so it is zero for a point level with
  // the camera.
  const float w = clip.w != 0.0f ? clip.w : 1e-6f;
  // Maps -1..1 to 0..1 but keeps z as camera distance, not clip depth. Behind the camera z is
  // negative and, in perspective, x and y come out mirrored, so callers must look at z before
  // using them.
  return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, cam.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
  const float ndcX = v.x * 2.0f - 1.0f, ndcY = v.y * 2.0f - 1.0f;
  glm::vec3 cam;
  if (orthographic) {
    cam = {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, v.z};
  } else {
    const float halfH = halfHeightAtUnit();
    // The view grows with distance: with a half height of 0.577 at one unit, the top edge (v.y =
    // 1) at distance 10 lies 5.77 up. At distance 0 every point falls on the camera itself.
    cam = {ndcX * halfH * aspect() * v.z, ndcY * halfH * v.z, v.z};
  }
  return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(cam, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const Rect r = pixelRect();
  // An empty viewport gives 0 instead of dividing by zero.
  const float vx = r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f;
  const float vy = r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

// The ray starts on the near plane, not at the camera. Orthographic rays are all parallel to
// forward; in perspective a second point one unit deeper gives the direction.
Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  if (orthographic) return {nearPoint, transform().forward()};
  const glm::vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace eng
