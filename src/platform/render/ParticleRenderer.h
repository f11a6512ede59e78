#pragma once
// Draws the particles of the particle system on the same object as small
// flat quads facing down the z axis (the way our game cameras look).
#include "platform/render/Renderer.h"

namespace eng::render {

class ParticleRenderer : public Renderer {
 public:
  BlendMode blend = BlendMode::Alpha;

  Bounds GetLocalBounds() const override;
  void Collect(DrawList& list) override;
};

}  // namespace eng::render
