#pragma once
// The small steps the foods are made of: a turned profile sampled from a
// radius function, bending and bulging a welded shape, painting it by vertex
// colour. Moving the vertices of a welded shape keeps it closed, which is
// what the slicer and the volumes rely on.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/geometry/MeshData.h"

namespace content::foods {

// The profile of a turned shape from its height and a radius function over
// t = 0 (bottom) .. 1 (top); radius(0) and radius(1) of 0 make points.
std::vector<glm::vec2> SampledProfile(float height, int samples, const std::function<float(float t)>& radius);

// Moves every vertex: p -> f(p).
void Deform(eng::MeshData& mesh, const std::function<glm::vec3(const glm::vec3&)>& f);
// Turns a shape standing on the y axis (0 .. length) over to lie along x,
// centred, resting on y = 0.
void LayDownAlongX(eng::MeshData& mesh);
// Moves the shape so that it rests on y = 0, centred over the y axis.
void RestOnGround(eng::MeshData& mesh);
// Paints every vertex: colour from its position and normal.
void Paint(eng::MeshData& mesh, const std::function<glm::vec4(const glm::vec3& p, const glm::vec3& n)>& colour);

// A colour from 0xRRGGBB.
glm::vec4 Hex(unsigned rgb);
// Smooth value noise in 0..1, the same for the same point and seed.
float Noise3(const glm::vec3& p, unsigned seed);

}  // namespace content::foods
