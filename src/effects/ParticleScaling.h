#pragma once
// Hands a particle shader what it needs to scale sparks with their object:
// before the frame is drawn, the object's mesh renderer's material gets
// "_Center" (world position), "_Scaling" (world scale), "_Camera" (the
// drawing camera's world-to-camera matrix) and "_CameraInv" (its inverse).
#include "platform/engine/Component.h"
#include "platform/render/BeforeFrame.h"

namespace eng {
class Camera;
}

class ParticleScaling : public eng::Component, public eng::render::BeforeFrame {
 public:
  void PrepareFrame() override;

 private:
  // The first camera, in drawing order, that sees this object's layer.
  eng::Camera* DrawingCamera() const;
};
