#pragma once
// One single-colour piece of a model: a pen's body, its tip, its clip; a
// hand's palm or cuff. The game gives each part its own material in that
// colour. The part's name is its mesh's name ("body", "tip", "fingers" ...).
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/Mesh.h"

namespace content::models {

struct ColoredPart {
  std::shared_ptr<eng::render::Mesh> mesh;
  glm::vec4 color{1.0f};
};

using ColoredParts = std::vector<ColoredPart>;

}  // namespace content::models
