#pragma once
// Keeps a fast body from passing through thin colliders between physics
// steps: every step a ray is cast along the way the body went since the last
// one; a solid collider on that way puts the body back in front of it, and a
// trigger on it hears of the crossing as if the body had touched it.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Physics.h"

namespace eng {
class Collider;
class Rigidbody;
}  // namespace eng

class DontGoThroughThings : public eng::Component {
 public:
  // Scene settings.
  unsigned layerMask = eng::Physics::kAllLayers;
  float skinWidth = 0.1f;
  bool m2DFlg = false;  // measure the way in the x-y plane only

  float minimumExtent = 0.0f;
  float partialExtent = 0.0f;
  float sqrMinimumExtent = 0.0f;
  glm::vec3 previousPosition{0.0f};

  // After the body is put somewhere by hand: the way there is no movement to check.
  void Teleported() { previousPosition = BodyPosition(); }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void TakeBody();
  glm::vec3 BodyPosition() const;

  eng::Ref<eng::Rigidbody> myRigidbody;
  eng::Ref<eng::Collider> myCollider;
};
