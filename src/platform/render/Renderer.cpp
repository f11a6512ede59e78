/*
 * Carries a renderer's local bounds into world space through its object's matrix.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Transform.h"

namespace eng::render {

Bounds Renderer::GetWorldBounds() const { return GetLocalBounds().Transformed(transform().localToWorldMatrix()); }

}  // namespace eng::render
