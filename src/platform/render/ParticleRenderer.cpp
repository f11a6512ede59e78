/*
 * Emits one untextured square per particle of the system on the same object, as a single batch.
 * Particle positions are already in world space, so the object's own position only supplies the
 * depth of the batch.
 */
#include "platform/render/ParticleRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/DrawList.h"

namespace eng::render {

Bounds ParticleRenderer::GetLocalBounds() const { return Bounds::FromMinMax(glm::vec3(-1.0f), glm::vec3(1.0f)); }

void ParticleRenderer::Collect(DrawList& list) {
  auto* system = gameObject().GetComponent<fx::ParticleSystem>();
  if (!system || system->particles().empty()) return;
  const auto& particles = system->particles();
  const float depth = list.DepthOf(transform().position());
  // One depth serves the whole batch, so particles are not sorted against each other here. The
  // loop must fill four vertices for each quad reserved.
  SpriteVertex* v = list.AddQuads(nullptr, blend, Material::kQueueTransparent, sortingOrder, depth, particles.size());
  for (const fx::Particle& p : particles) {
    const float h = p.size * 0.5f;
    const std::uint32_t color = PackColor(p.color);
    const glm::vec3 c = p.position;  // particles live in world space
    v[0] = {c + glm::vec3(-h, -h, 0.0f), {0.0f, 1.0f}, color};
    v[1] = {c + glm::vec3(h, -h, 0.0f), {1.0f, 1.0f}, color};
    v[2] = {c + glm::vec3(h, h, 0.0f), {1.0f, 0.0f}, color};
    v[3] = {c + glm::vec3(-h, h, 0.0f), {0.0f, 0.0f}, color};
    v += 4;
  }
}

}  // namespace eng::render
