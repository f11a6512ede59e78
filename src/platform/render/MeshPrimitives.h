#pragma once
// Closed, outward-facing meshes built in code: the pieces our models are made
// of (a pen is a cylinder and a cone, a plate a flat cylinder, a hand boxes).
#include <memory>

#include "platform/render/Mesh.h"

namespace eng::render::primitives {

// Centred on the origin; hard edges (each face has its own vertices).
std::shared_ptr<Mesh> Box(const glm::vec3& size);
// A UV sphere around the origin.
std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
// Along y, centred on the origin, with capped ends.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
// Along y: base disc at y = 0, tip at y = height.
std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 24);
// A flat quad in the x-y plane facing -z (towards a camera looking along +z).
std::shared_ptr<Mesh> Quad(float width, float height);

}  // namespace eng::render::primitives
