#include "pencatch/PenCatchHandColliderRotate.h"

#include "platform/engine/GameObject.h"

void PenCatchHandColliderRotate::Update() {
  angleY += 3.0f;
  if (angleY > 360.0f) angleY -= 360.0f;
  glm::vec3 e = transform().localEulerAngles();
  e.y = angleY;
  transform().SetLocalEulerAngles(e);
}
