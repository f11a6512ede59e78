#pragma once
// Conversions between our glm values and Bullet's; for the physics sources only.
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng::physics_detail {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), ToBt(p)); }

// Bullet's user index on collision objects says what the user pointer is.
enum ObjectKind : int { kNotOurs = -1, kColliderObject = 1, kBodyObject = 2 };

// Broadphase groups: rays leave triggers out by masking their group.
constexpr int kSolidGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kAllGroups = btBroadphaseProxy::AllFilter;

// Collision margin for a convex shape whose smallest half size is given: Bullet's
// usual 0.04, but never so much that it swamps a small shape.
inline btScalar MarginFor(btScalar smallestHalfSize) {
  const btScalar m = smallestHalfSize * btScalar(0.2);
  return m < btScalar(0.04) ? m : btScalar(0.04);
}

}  // namespace eng::physics_detail
