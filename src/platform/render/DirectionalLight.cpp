/*
 * Reads the light's direction from its object's transform on each call.
 */
#include "platform/render/DirectionalLight.h"

#include "platform/engine/Transform.h"

namespace eng::render {

glm::vec3 DirectionalLight::direction() const { return transform().forward(); }

}  // namespace eng::render
