/*
 * Position, rotation and scale are stored as local values only; world values are derived from them
 * through the chain of parents. World setters convert into the parent's space, store the local
 * result and call Moved, which drops remembered values down the subtree through Forget. Reads of
 * the world matrix and rotation go through KnowWorld, which refills them on demand, ancestors
 * first.
 */
#include "platform/engine/Transform.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace eng {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::mat4_cast(localRotation_);
  // Scaling the rotation's columns gives rotation times scale, so a point is scaled first, then
  // turned, then moved.
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = glm::vec4(localPosition_, 1.0f);
  return m;
}

void Transform::Forget() {
  worldKnown_ = false;
  for (std::size_t i = 0; i < owner_.childCount(); ++i) owner_.GetChild(i)->transform().Moved();
}

void Transform::KnowWorld() const {
  if (worldKnown_) return;
  if (const Transform* p = parent()) {
    // The parent must be known before this one is: Moved stops at an unknown transform, so a known
    // child under it would keep stale values.
    p->KnowWorld();
    world_ = p->world_ * localMatrix();
    worldRotation_ = p->worldRotation_ * localRotation_;
  } else {
    world_ = localMatrix();
    worldRotation_ = localRotation_;
  }
  worldKnown_ = true;
}

glm::mat4 Transform::localToWorldMatrix() const {
  KnowWorld();
  return world_;
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? glm::vec3(p->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& pos) {
  const Transform* p = parent();
  localPosition_ = p ? glm::vec3(p->worldToLocalMatrix() * glm::vec4(pos, 1.0f)) : pos;
  Moved();
}

glm::quat Transform::rotation() const {
  KnowWorld();
  return worldRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  const Transform* p = parent();
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * q : q);
  Moved();
}

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), a child turned 90
// degrees about z still reports x as 2.
glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::Translate(const glm::vec3& delta, Space space) {
  if (space == Space::Self)
    SetPosition(position() + TransformDirection(delta));
  else
    SetPosition(position() + delta);
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat r = FromEuler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the World case multiplies on the
    // left.
    localRotation_ = glm::normalize(localRotation_ * r);
    Moved();
  } else
    SetRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  const glm::vec3 f = glm::normalize(dir);
  glm::vec3 r = glm::cross(worldUp, f);
  // Looking straight along worldUp leaves no sideways direction, so x stands in for right.
  if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);
  SetRotation(glm::quat_cast(basis));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::quat Transform::FromEuler(const glm::vec3& deg) {
  const glm::vec3 r = glm::radians(deg);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(const glm::quat& qIn) {
  // Inverse of FromEuler: R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // m[col][row]; element (row 1, col 2) = -sin(x).
  const float sx = -m[2][1];
  float x, y, z;
  if (std::fabs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold roll into yaw.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    // At x = 90 only yaw minus roll can be told: (90, 30, 10) comes back as (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    deg[i] = std::fmod(deg[i], 360.0f);
    if (deg[i] < 0.0f) deg[i] += 360.0f;
    // Rounding noise just below zero, such as -0.0001, would otherwise read as 359.9999.
    if (deg[i] >= 359.9995f) deg[i] = 0.0f;
  }
  return deg;
}

}  // namespace eng
