#include "content/PenCatchLooks.h"

#include <array>
#include <map>
#include <memory>

#include "content/models/HandMeshes.h"
#include "content/models/PenMeshes.h"
#include "platform/engine/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleRenderer.h"

namespace content {
namespace {

// Models are built once per run and shared by every screen that shows them:
// a restart of the game screen makes no new meshes.
const models::ColoredParts& HandParts(int skin, bool closed) {
  static std::map<std::pair<int, bool>, models::ColoredParts> cache;
  auto key = std::make_pair(skin, closed);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, models::BuildHandMesh(closed, skin)).first;
  return it->second;
}

const models::ColoredParts& PenParts(int kind) {
  static std::map<int, models::ColoredParts> cache;
  auto it = cache.find(kind);
  if (it == cache.end()) it = cache.emplace(kind, models::BuildPenMesh(kind)).first;
  return it->second;
}

std::shared_ptr<eng::render::Material> MaterialFor(const glm::vec4& color) {
  // One lit material per colour, shared like the meshes.
  static std::map<std::array<float, 4>, std::shared_ptr<eng::render::Material>> cache;
  const std::array<float, 4> key{color.r, color.g, color.b, color.a};
  auto& m = cache[key];
  if (!m) {
    m = std::make_shared<eng::render::Material>("model", eng::render::ShaderKind::Lit);
    m->color = color;
  }
  return m;
}

void AddParts(eng::GameObject& parent, const models::ColoredParts& parts) {
  for (const models::ColoredPart& part : parts) {
    auto& renderer = parent.AddComponent<eng::render::MeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.SetSharedMaterial(MaterialFor(part.color));
  }
}

}  // namespace

void AddHandLook(eng::GameObject& skinObject, int skin, bool closed) { AddParts(skinObject, HandParts(skin, closed)); }

void AddPenLook(eng::GameObject& penRoot, int kind) { AddParts(penRoot, PenParts(kind)); }

void AddParticleLook(eng::GameObject& effectObject) { effectObject.AddComponent<eng::render::ParticleRenderer>(); }

}  // namespace content
