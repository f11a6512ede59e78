/*
 * Y starts from 0 in Start, whatever turn the object had, and Update then rewrites the whole local
 * rotation.
 */
#include "pencatch/PenCatchHandColliderRotate.h"

#include "platform/engine/GameObject.h"

void PenCatchHandColliderRotate::Start() {
  angleY = 0.0f;
  restAngles_ = transform().localEulerAngles();
}

void PenCatchHandColliderRotate::Update() {
  angleY += 3.0f;
  // One subtraction is enough for a step of 3: 360 itself is kept, and 363 becomes 3.
  if (angleY > 360.0f) angleY -= 360.0f;
  glm::vec3 e = restAngles_;
  e.y = angleY;
  transform().SetLocalEulerAngles(e);
}
