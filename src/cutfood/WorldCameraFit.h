#pragma once
// Fits the cut-food world camera to the screen: it draws in the same viewport
// as the 2-D camera, and its field of view opens up by one degree per 23.055
// units that a taller screen adds to the 2-D camera's native height (a wider
// screen keeps the height and shows more at the sides). Checked every frame,
// so a turned phone or a resized window keeps the board, the guest and the
// HUD in view.
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/geometry/Rect.h"

class WorldCameraFit : public eng::Component {
 public:
  static constexpr float UNITS_PER_DEGREE = 23.055f;

  // Scene settings: the camera (the one on this object when not set) and its
  // field of view at the design height.
  eng::Ref<eng::Camera> camera;
  float baseFieldOfView = 50.0f;

  void Update() override { Fit(); }
  // Applies the fitting when the 2-D camera's native height or viewport has
  // changed (or always, forced).
  void Fit(bool force = false);
  // The field of view for a 2-D camera of this native height.
  float FieldOfViewFor(float nativeHeight) const;

 private:
  float fittedHeight_ = -1.0f;
  eng::Rect fittedRect_{-1.0f, -1.0f, -1.0f, -1.0f};
};
