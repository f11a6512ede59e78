#pragma once
// Cuts a food's scene object along the plane that the camera sees a screen
// line in. The pieces become new objects under the food's parent, each with
// its own closed mesh (in the food's local units, so shares are volume
// ratios), the food's materials (the cut face painted in the food's inside
// colour), a rigid body, a convex mesh collider, the food's CutFoodTarget
// settings and its slice handlers. The food is destroyed and every slice
// handler on it is called with the pieces.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/geometry/MeshSlicer.h"
#include "platform/geometry/Plane.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace cutfood {

class FoodObjectSlicer {
 public:
  // The pieces, in the slicer's order; empty (and the food untouched) when
  // the plane does not cut the food or the food has no mesh.
  std::vector<eng::GameObject*> Split(eng::GameObject& food, const eng::Camera& camera, const glm::vec3& startScreen,
                                      const glm::vec3& endScreen);
  // The same with a plane already in the food's local space.
  std::vector<eng::GameObject*> Split(eng::GameObject& food, const eng::Plane& localPlane);

  // The plane in the food's local space that the camera sees the line in;
  // invalid when the two points give no plane.
  static eng::Plane LocalPlaneOf(const eng::GameObject& food, const eng::Camera& camera, const glm::vec3& startScreen,
                                 const glm::vec3& endScreen);

 private:
  eng::MeshSlicer slicer_;  // kept: its buffers are reused from cut to cut
};

}  // namespace cutfood
