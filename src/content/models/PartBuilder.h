#pragma once
// Collects a model's closed shells into single-colour parts: shells added to
// the same part share its mesh (and so its material in the game). Each shell
// gets crease normals of its own before it joins, so shells never weld to
// each other and each part stays a set of closed surfaces.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "content/models/ColoredPart.h"
#include "platform/geometry/Bounds.h"
#include "platform/geometry/MeshData.h"

namespace content::models {

class PartBuilder {
 public:
  explicit PartBuilder(float creaseDegrees = 40.0f) : creaseDegrees_(creaseDegrees) {}

  // Adds `shell`, moved by `at`, to the part called `part` (made with `color`
  // the first time that name is used). A negative crease takes the default.
  void Add(const std::string& part, const glm::vec4& color, eng::MeshData shell,
           const glm::mat4& at = glm::mat4(1.0f), float creaseDegrees = -1.0f);

  eng::Bounds bounds() const;
  // The parts in the order they were first used, all moved by `shift`.
  ColoredParts Finish(const glm::vec3& shift = glm::vec3(0.0f));

 private:
  float creaseDegrees_;
  ColoredParts parts_;
};

}  // namespace content::models
