#pragma once
// Puts one material on a skin model: on its own mesh renderer and on its
// first child's.
#include <memory>

#include "core/ComponentExtension.h"
#include "platform/render/Material.h"

class SkinObject : public ComponentExtension {
 public:
  void SetMaterial(const std::shared_ptr<eng::render::Material>& _mat);
};
