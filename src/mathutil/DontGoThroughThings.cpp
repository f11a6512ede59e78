#include "mathutil/DontGoThroughThings.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

// Taken when the component wakes: the engine runs a new body's first physics
// step before Start, and that step's way must be checked too.
void DontGoThroughThings::Awake() { TakeBody(); }

// Taken again before the first frame when the body had not yet been stepped,
// in case it was placed after the component woke.
namespace {
bool Overlap(const eng::Bounds& a, const eng::Bounds& b) {
  const glm::vec3 d = glm::abs(a.center - b.center);
  const glm::vec3 reach = a.extents + b.extents;
  return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}
}  // namespace

void DontGoThroughThings::Start() {
  eng::Rigidbody* body = myRigidbody.Get();
  if (!body || !body->IsInWorld()) TakeBody();
}

void DontGoThroughThings::TakeBody() {
  auto* body = gameObject().GetComponent<eng::Rigidbody>();
  auto* collider = gameObject().GetComponent<eng::Collider>();
  if (!body || !collider) {
    eng::Log::Warning("DontGoThroughThings: " + gameObject().name() + " needs a rigid body and a collider");
    return;
  }
  myRigidbody = body->SelfRef<eng::Rigidbody>();
  myCollider = collider->SelfRef<eng::Collider>();
  previousPosition = BodyPosition();
  const glm::vec3 e = collider->bounds().extents;
  minimumExtent = std::min({e.x, e.y, e.z});
  partialExtent = minimumExtent * (1.0f - skinWidth);
  sqrMinimumExtent = minimumExtent * minimumExtent;
}

glm::vec3 DontGoThroughThings::BodyPosition() const {
  const eng::Rigidbody* body = myRigidbody.Get();
  glm::vec3 p = body ? body->position() : glm::vec3(0.0f);
  if (m2DFlg) p.z = 0.0f;
  return p;
}

void DontGoThroughThings::FixedUpdate() {
  eng::Rigidbody* body = myRigidbody.Get();
  eng::Collider* mine = myCollider.Get();
  if (!body || !mine) return;
  const glm::vec3 movement = BodyPosition() - previousPosition;
  const float sqrMovement = glm::dot(movement, movement);
  if (sqrMovement > sqrMinimumExtent) {
    const float distance = std::sqrt(sqrMovement);
    const eng::Ray ray{previousPosition, movement / distance};
    // The body's own shape lies at the end of the way: it is no obstacle.
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(ray, distance, layerMask)) {
      eng::Collider* other = hit.collider.Get();
      if (!other) return;  // gone since the cast: try again next step
      if (other->attachedRigidbody() == body || &other->gameObject() == &gameObject()) continue;
      if (other->isTrigger()) {
        // A body that ended the step inside the trigger was told of it by
        // the world already; only a crossing the world never saw is told here.
        if (!Overlap(other->bounds(), mine->bounds()))
          for (const auto& c : other->gameObject().components())
            if (c->isActiveAndEnabled()) c->OnTriggerEnter(*mine);
        continue;
      }
      glm::vec3 back = hit.point - (movement / distance) * partialExtent;
      if (m2DFlg) back.z = body->position().z;
      body->SetPosition(back);
      break;
    }
  }
  previousPosition = BodyPosition();
}
