#pragma once
// Drives the debug playground: each frame the virtual stick is read and
// rolls the ball; a tap of the action button sends it dashing the way the
// stick points, fast enough to pass a thin wall in one physics step were it
// not for its guard. The back key leaves for the title.
#include <functional>

#include <glm/glm.hpp>

#include "core/ComponentExtension.h"
#include "frame/scene/SceneType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextTarget.h"

class AddStress;
class ControllerManager;
namespace eng {
class Camera;
class Rigidbody;
}  // namespace eng

class PlaygroundScript : public ComponentExtension {
 public:
  static constexpr float ROLL_SPEED = 650.0f;  // units per second at full strength
  static constexpr float ROLL_GRIP = 8.0f;     // how quickly the ball takes the stick's speed
  static constexpr float DASH_SPEED = 5200.0f;

  // Scene settings.
  eng::Ref<ControllerManager> controller;
  eng::Ref<eng::Rigidbody> ball;
  eng::Ref<eng::Camera> uiCamera;          // touches are read in its units while the playground is open
  eng::Ref<eng::TextTarget> statusText;    // what the ball is doing
  eng::Ref<AddStress> stress;              // the CPU load, switched by the LOAD button
  eng::Ref<eng::TextTarget> loadText;
  // Optional rows filled in by the toolkit pieces that exist in this build.
  std::function<void()> onOpen;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LayerClose(LayerCloseType _closeType);
  // Load on the main thread and on worker threads together, on or off.
  void ClickLoadButton();

  int DashCount() const { return mDashes; }

 private:
  bool mLayerPushed = false;
  eng::Ref<eng::Camera> mPrevTouchCamera;
  glm::vec3 mHeading{0.0f, 1.0f, 0.0f};
  int mDashes = 0;
};
