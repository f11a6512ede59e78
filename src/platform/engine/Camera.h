#pragma once
// A camera on a scene object: what the renderer draws from, and how the
// game turns screen points (touches) into world positions and rays.
// Screen points are pixels with the origin at the bottom left and y up;
// z of a screen point is the distance in front of the camera, in world units.
// The camera looks along its object's forward (+z); x is right, y up.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"
#include "platform/geometry/Ray.h"
#include "platform/geometry/Rect.h"

namespace eng {

class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60.0f;       // vertical, degrees (perspective)
  // Perspective: on a viewport narrower than this aspect (width / height) the
  // view widens vertically so that it keeps the width it has at this aspect,
  // as a 2-D layer fitted to the width does. 0: the vertical view is fixed.
  float keepWidthBelowAspect = 0.0f;
  float orthographicSize = 5.0f;   // half the view height in world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{};                     // viewport, normalised to the screen
  float depth = 0.0f;              // cameras draw in increasing depth
  glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  enum class Clear { Color, DepthOnly, Nothing } clearFlags = Clear::Color;
  unsigned cullingMask = 0xffffffffu;  // which layers it draws

  // The first enabled camera tagged "MainCamera", or nullptr.
  static Camera* main();

  // The viewport in screen pixels.
  Rect pixelRect() const;
  float aspect() const;
  // Half the view's height at one unit in front (perspective), widened on
  // narrow viewports as keepWidthBelowAspect asks.
  float halfHeightAtUnit() const;
  glm::mat4 projectionMatrix() const;          // camera space (z forward) to clip space
  glm::mat4 worldToCameraMatrix() const;       // world to camera space (no handedness change)

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;

 private:
  // The two matrices are asked for many times a frame (touches, the bot,
  // anchors) and change rarely: each is kept with what it was made from and
  // made again only when one of those differs.
  struct ProjectionInputs {
    bool orthographic;
    float fieldOfView, keepWidthBelowAspect, orthographicSize, nearClipPlane, farClipPlane;
    Rect rect;
    int screenWidth, screenHeight;
    bool operator==(const ProjectionInputs& o) const;
  };
  ProjectionInputs CurrentProjectionInputs() const;
  glm::mat4 MakeProjectionMatrix() const;
  mutable bool projectionKnown_ = false;
  mutable ProjectionInputs projectionInputs_{};
  mutable glm::mat4 projection_{1.0f};
  mutable bool viewKnown_ = false;
  mutable glm::quat viewRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 viewPosition_{0.0f};
  mutable glm::mat4 view_{1.0f};
};

}  // namespace eng
