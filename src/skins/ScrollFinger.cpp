/*
 * Reads one finger's state each frame into an event type, a world position and a movement. Without
 * a camera or a matching input touch, the position is TouchManager's own.
 */
#include "skins/ScrollFinger.h"

#include "input/TouchManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

glm::vec3 ScrollFinger::ToWorld(const eng::Camera* camera, const glm::vec2& screen) {
  const float depth = camera->orthographic ? 0.0f : camera->nearClipPlane;
  glm::vec3 p = camera->ScreenToWorldPoint(glm::vec3(screen, depth));
  if (camera->orthographic) p.z = 0.0f;  // on the screens' plane
  return p;
}

void ScrollFinger::Read(const eng::Engine& engine, const eng::Camera* camera, int finger) {
  const TouchManager* touches = TouchManager::Instance();
  type_ = kNone;
  if (!touches) return;
  if (touches->CheckTouchDown(finger)) type_ = kDown;
  else if (touches->CheckTouchMove(finger)) type_ = kMove;
  else if (touches->CheckTouchUp(finger)) type_ = kUp;
  // With no event the last position and movement stay, so the type must be checked first.
  if (type_ == kNone) return;

  glm::vec3 pos = touches->GetTouchPos(TouchManager::MAX, finger);
  const eng::input::Input* input = eng::input::Input::Of(engine);
  if (camera && input && finger < input->touchCount()) pos = ToWorld(camera, input->GetTouch(finger).position);
  // A press has no earlier point; subtracting pos_ would measure from the previous touch.
  if (type_ == kDown) {
    downPos_ = pos;
    delta_ = glm::vec3(0.0f);
  } else {
    delta_ = pos - pos_;
  }
  pos_ = pos;
}
