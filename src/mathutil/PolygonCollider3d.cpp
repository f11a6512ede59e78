#include "mathutil/PolygonCollider3d.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/geometry/PolygonTriangulator.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

void PolygonCollider3d::Awake() {
  if (isCreateOnAwake) Create();
}

void PolygonCollider3d::Create(bool _reverseX, bool _reverseY) {
  if (vertexPos.size() < 3) {
    eng::Log::Error("There is not enough number of vertices.");
    return;
  }
  eng::GameObject* up = gameObject().parent();
  parent = up ? &up->transform() : nullptr;

  for (glm::vec3& p : vertexPos) {
    if (_reverseX) p.x = -p.x;
    if (_reverseY) p.y = -p.y;
  }
  std::vector<glm::dvec2> outline;
  outline.reserve(vertexPos.size());
  for (const glm::vec3& p : vertexPos) outline.emplace_back(p.x, p.y);
  const std::vector<std::uint32_t> triangles = eng::TriangulatePolygon(outline);
  // The triangulator hands back counter-clockwise triangles (facing +z); the
  // sides need to know which way the outline itself runs.
  const bool counterClockwise = eng::RingArea(outline.data(), outline.size()) > 0.0;

  auto made = std::make_shared<eng::render::Mesh>(eng::MeshData{}, "Polygon Collider");
  std::vector<glm::vec3>& pos = made->positions;
  std::vector<std::uint32_t>& idx = made->indices;
  const std::uint32_t n = static_cast<std::uint32_t>(vertexPos.size());
  if (depth <= 0.0f) {
    pos = vertexPos;
    idx = triangles;
  } else {
    const glm::vec3 half(0.0f, 0.0f, depth * 0.5f);
    for (const glm::vec3& p : vertexPos) pos.push_back(p - half);  // front cap, facing -z
    for (const glm::vec3& p : vertexPos) pos.push_back(p + half);  // back cap, facing +z
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
      idx.insert(idx.end(), {triangles[t], triangles[t + 2], triangles[t + 1]});
      idx.insert(idx.end(), {n + triangles[t], n + triangles[t + 1], n + triangles[t + 2]});
    }
    // Sides with their own corners, so each keeps a flat normal.
    for (std::uint32_t i = 0; i < n; ++i) {
      std::uint32_t a = i, b = (i + 1) % n;
      if (!counterClockwise) std::swap(a, b);
      const std::uint32_t base = static_cast<std::uint32_t>(pos.size());
      pos.insert(pos.end(), {vertexPos[a] - half, vertexPos[b] - half, vertexPos[b] + half, vertexPos[a] + half});
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  made->RecalculateNormals();
  made->MarkChanged();
  mesh = made;

  if (auto* shown = gameObject().GetComponent<eng::render::MeshRenderer>()) shown->mesh = mesh;
  // A second Create rebuilds the collider made by the first rather than stacking another.
  eng::MeshCollider* collider = meshCollider.Get();
  if (!collider) {
    collider = &gameObject().AddComponent<eng::MeshCollider>();
    meshCollider = collider->SelfRef<eng::MeshCollider>();
  }
  collider->SetMesh(*mesh);
}
