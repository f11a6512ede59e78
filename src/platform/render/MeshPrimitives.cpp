/*
 * Builds meshes from formulas: each function makes a new Mesh, appends positions with matching
 * normals and UVs, then indexes them. The face and disc helpers append to whatever the mesh
 * already holds, so caps can follow a curved side. Triangles are wound so that cross(b - a, c - a)
 * points outwards, and swapping two indices would turn one inside out. Round sides repeat their
 * first column of vertices at the end, which lets u reach 1 there and lets indexing step to the
 * next column without wrapping.
 */
#include "platform/render/MeshPrimitives.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng::render::primitives {

namespace {

// Adds a quad a-b-c-d (clockwise seen from the side it faces) with one normal.
void AddFace(Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
  // Taken before the corners are pushed, so the indices refer to this face: with 4 vertices
  // already present they become 4, 5, 6 and 4, 6, 7.
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  for (const glm::vec3& v : {a, b, c, d}) {
    m.positions.push_back(v);
    m.normals.push_back(n);
  }
  m.uvs.insert(m.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A disc at height y facing up (+y) or down.
void AddDisc(Mesh& m, float radius, float y, bool up, int segments) {
  const auto centre = static_cast<std::uint32_t>(m.positions.size());
  const glm::vec3 n(0.0f, up ? 1.0f : -1.0f, 0.0f);
  m.positions.push_back({0.0f, y, 0.0f});
  m.normals.push_back(n);
  m.uvs.push_back({0.5f, 0.5f});
  // One rim point more than there are segments; the last repeats the first, so p + 1 exists for
  // the final triangle too.
  for (int i = 0; i <= segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    m.positions.push_back({radius * std::cos(a), y, radius * std::sin(a)});
    m.normals.push_back(n);
    m.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int i = 0; i < segments; ++i) {
    const auto p = centre + 1 + static_cast<std::uint32_t>(i);
    // Angle grows from +x towards +z; seen from above that is clockwise.
    if (up)
      m.indices.insert(m.indices.end(), {centre, p + 1, p});
    else
      m.indices.insert(m.indices.end(), {centre, p, p + 1});
  }
}

}  // namespace

std::shared_ptr<Mesh> Box(const glm::vec3& size) {
  auto m = std::make_shared<Mesh>();
  m->name = "Box";
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                          {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  AddFace(*m, p[0], p[3], p[2], p[1]);  // front (-z)
  AddFace(*m, p[5], p[6], p[7], p[4]);  // back (+z)
  AddFace(*m, p[4], p[7], p[3], p[0]);  // left (-x)
  AddFace(*m, p[1], p[2], p[6], p[5]);  // right (+x)
  AddFace(*m, p[3], p[7], p[6], p[2]);  // top (+y)
  AddFace(*m, p[4], p[0], p[1], p[5]);  // bottom (-y)
  return m;
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  m->name = "Sphere";
  segments = segments < 3 ? 3 : segments;
  // With a single ring, both pole tests below would fail and the sphere would get no triangles.
  rings = rings < 2 ? 2 : rings;
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float phi = glm::pi<float>() * v;  // from the top pole down
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float theta = glm::two_pi<float>() * u;
      const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      m->positions.push_back(n * radius);
      m->normals.push_back(n);
      // Rings run from the top pole down, so v is flipped to keep 0 at the bottom of the texture.
      m->uvs.push_back({u, 1.0f - v});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const auto a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      const auto b = a + row;
      // In the first ring a and a + 1 both sit on the top pole, and in the last b and b + 1 on the
      // bottom one, so the triangle using that pair would have no area and is left out. The
      // defaults of 24 segments and 16 rings give 24 * (2 * 16 - 2) = 720 triangles.
      if (r != 0) m->indices.insert(m->indices.end(), {a, a + 1, b});
      if (r != rings - 1) m->indices.insert(m->indices.end(), {a + 1, b + 1, b});
    }
  return m;
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  m->name = "Cylinder";
  segments = segments < 3 ? 3 : segments;
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    const float a = glm::two_pi<float>() * u;
    const glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
    m->positions.push_back({radius * n.x, y0, radius * n.z});
    m->positions.push_back({radius * n.x, y1, radius * n.z});
    m->normals.insert(m->normals.end(), {n, n});
    m->uvs.insert(m->uvs.end(), {{u, 0.0f}, {u, 1.0f}});
  }
  for (int i = 0; i < segments; ++i) {
    const auto b = static_cast<std::uint32_t>(i) * 2u;
    // Even indices are bottom points and odd ones top points, so b to b + 3 are the corners of one
    // side panel.
    m->indices.insert(m->indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
  }
  // The caps bring their own rim vertices because their normals point straight up or down, while
  // the side's point outwards; sharing them would smear the shading over the edge.
  AddDisc(*m, radius, y1, true, segments);
  AddDisc(*m, radius, y0, false, segments);
  return m;
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  m->name = "Cone";
  segments = segments < 3 ? 3 : segments;
  const float slope = radius / height;
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    const float a = glm::two_pi<float>() * u;
    // Perpendicular to the side, which runs by (-radius, height) from base to tip. For radius 1
    // and height 2 the slope is 0.5, and at angle 0 the normal is (1, 0.5, 0) normalized, about
    // (0.89, 0.45, 0).
    const glm::vec3 n = glm::normalize(glm::vec3(std::cos(a), slope, std::sin(a)));
    m->positions.push_back({radius * std::cos(a), 0.0f, radius * std::sin(a)});
    // The tip is repeated for each column because its normal and u differ from one column to the
    // next.
    m->positions.push_back({0.0f, height, 0.0f});
    m->normals.insert(m->normals.end(), {n, n});
    m->uvs.insert(m->uvs.end(), {{u, 0.0f}, {u, 1.0f}});
  }
  for (int i = 0; i < segments; ++i) {
    const auto b = static_cast<std::uint32_t>(i) * 2u;
    m->indices.insert(m->indices.end(), {b, b + 1, b + 2});
  }
  AddDisc(*m, radius, 0.0f, false, segments);
  return m;
}

std::shared_ptr<Mesh> Quad(float width, float height) {
  auto m = std::make_shared<Mesh>();
  m->name = "Quad";
  const float w = width * 0.5f, h = height * 0.5f;
  AddFace(*m, {-w, -h, 0.0f}, {-w, h, 0.0f}, {w, h, 0.0f}, {w, -h, 0.0f});
  return m;
}

}  // namespace eng::render::primitives
