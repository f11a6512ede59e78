#include "content/PenCatchLooks.h"

#include <array>
#include <map>
#include <memory>

#include "content/models/ModelCache.h"
#include "platform/engine/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleRenderer.h"

namespace content {
namespace {

// Models are built once per run (the model cache) and so are their materials:
// a restart of the game screen makes no new meshes or materials.
std::shared_ptr<eng::render::Material> MaterialFor(const glm::vec4& color) {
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

void AddHandLook(eng::GameObject& skinObject, int skin, bool closed) { AddParts(skinObject, models::SharedHandParts(closed, skin)); }

void AddPenLook(eng::GameObject& penRoot, int kind) { AddParts(penRoot, models::SharedPenParts(kind)); }

// One painted mesh: each character on the skin screen is a single draw.
void AddCharacterLook(eng::GameObject& root, int skin) {
  auto& renderer = root.AddComponent<eng::render::MeshRenderer>();
  renderer.mesh = models::SharedCharacterMesh(skin);
  renderer.SetSharedMaterial(MaterialFor(glm::vec4(1.0f)));
}

void AddParticleLook(eng::GameObject& effectObject) { effectObject.AddComponent<eng::render::ParticleRenderer>(); }

}  // namespace content
