/*
 * Turns the first touch into flags and positions for the knife. Each UpdateMethod call polls the
 * input anew, so the flags hold for that call only, while the positions outlast the touch and keep
 * the last swipe readable. Call it once a frame, before reading them.
 */
#include "cutfood/CutFoodControllerManager.h"

#include <glm/geometric.hpp>

#include "frame/camera/GlobalCameraManager.h"
#include "input/TouchManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

glm::vec2 CutFoodControllerManager::NativeSize() const {
  if (auto* touch = TouchManager::Instance()) return touch->NativeSize();
  return {GlobalCameraManager::DESIGN_WIDTH, GlobalCameraManager::DESIGN_HEIGHT};
}

void CutFoodControllerManager::UpdateMethod() {
  touchStart = touchMove = touchEnd = false;
  const eng::input::Input* input = eng::input::Input::Of(engine());
  if (!input || input->touchCount() == 0) return;
  const eng::input::Touch& touch = input->GetTouch(0);
  const eng::ScreenInfo& screen = engine().screen();
  const glm::vec2 native = NativeSize();
  // Screen pixels become native units: x 240 on a 960 wide screen with a native width of 1920
  // gives 480. The floor of 1 avoids a division by zero.
  const glm::vec2 pos{touch.position.x * native.x / static_cast<float>(std::max(screen.width, 1)),
                      touch.position.y * native.y / static_cast<float>(std::max(screen.height, 1))};
  switch (touch.phase) {
    case eng::input::TouchPhase::Began:
      touchStart = true;
      touchStartPos = pos;
      touchEndPos = pos;
      break;
    case eng::input::TouchPhase::Moved:
    case eng::input::TouchPhase::Stationary:
      touchMove = true;
      touchEndPos = pos;
      break;
    case eng::input::TouchPhase::Ended:
    case eng::input::TouchPhase::Canceled:
      touchEnd = true;
      touchEndPos = pos;
      break;
  }
}

float CutFoodControllerManager::GetTouchMoveLength() const { return glm::length(touchEndPos - touchStartPos); }
