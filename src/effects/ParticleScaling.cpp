/*
 * Copies the object's transform and the drawing camera's matrices into the material each time
 * PrepareFrame runs. Without a camera that sees the object, the two matrices keep their last
 * values.
 */
#include "effects/ParticleScaling.h"

#include <glm/glm.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

eng::Camera* ParticleScaling::DrawingCamera() const {
  eng::Camera* best = nullptr;
  const unsigned mask = eng::Layers::Mask(gameObject().layer());
  // The lowest depth wins among enabled cameras whose culling mask has this layer's bit; on equal
  // depths the first one found stays.
  for (eng::Camera* c : engine().FindObjectsOfType<eng::Camera>())
    if (c->isActiveAndEnabled() && (c->cullingMask & mask) && (!best || c->depth < best->depth)) best = c;
  return best;
}

void ParticleScaling::PrepareFrame() {
  auto* renderer = gameObject().GetComponent<eng::render::MeshRenderer>();
  if (!renderer || renderer->materials().empty()) return;
  eng::render::Material* material = renderer->material();
  const glm::vec3 center = transform().position();
  const glm::vec3 scale = transform().lossyScale();
  // The w component is 1 because the centre is a point; the scale below is no position and gets 0.
  material->SetVector("_Center", glm::vec4(center, 1.0f));
  material->SetVector("_Scaling", glm::vec4(scale, 0.0f));
  if (eng::Camera* camera = DrawingCamera()) {
    const glm::mat4 view = camera->worldToCameraMatrix();
    material->SetMatrix("_Camera", view);
    material->SetMatrix("_CameraInv", glm::inverse(view));
  }
}
