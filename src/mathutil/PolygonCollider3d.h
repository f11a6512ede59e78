#pragma once
// A mesh collider made from an outline: the points, in order, in the object's
// local x-y plane, are triangulated into a flat polygon; with a depth the
// polygon is extruded along z into a closed prism whose faces look outwards,
// so bodies moving in the plane run into its sides. The object's mesh
// renderer, if it has one, shows the same mesh.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "mathutil/CalcManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class MeshCollider;
namespace render {
class Mesh;
}
}  // namespace eng

class PolygonCollider3d : public eng::Component {
 public:
  using AXIS = CalcManager::AXIS;

  // Scene settings.
  std::vector<glm::vec3> vertexPos;  // the outline, in order
  bool isCreateOnAwake = false;
  float depth = 0.0f;  // extrusion along z, centred on the outline; 0: the flat polygon

  std::shared_ptr<eng::render::Mesh> mesh;
  eng::Ref<eng::MeshCollider> meshCollider;
  eng::Transform* parent = nullptr;

  void Awake() override;
  // Builds the mesh and collider; the reverse flags mirror the stored outline
  // in x and y first (so mirroring twice gives the first shape back).
  void Create(bool _reverseX = false, bool _reverseY = false);

  static glm::vec3 PosRotation2D(const glm::vec3& _pos, const glm::vec3& _center, float _rot, AXIS _axis) {
    return CalcManager::PosRotation2D(_pos, _center, _rot, _axis);
  }
};
