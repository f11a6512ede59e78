/*
 * Reads a material's named values with find, so asking for an unset name returns the caller's
 * fallback and leaves no new entry behind.
 */
#include "platform/render/Material.h"

namespace eng::render {

Material::Material(std::string n, ShaderKind s) : name(std::move(n)), shader(s) {}

float Material::GetFloat(const std::string& key, float fallback) const {
  auto it = floats_.find(key);
  return it == floats_.end() ? fallback : it->second;
}

glm::vec4 Material::GetColor(const std::string& key, const glm::vec4& fallback) const {
  auto it = colors_.find(key);
  return it == colors_.end() ? fallback : it->second;
}

}  // namespace eng::render
