#pragma once
// The toolkit button: a press on its area (an area set by hand, else the box
// collider on its object, else the bounds of its sprite or text; x and y in
// the object's local space) grows it to targetScale over
// scaleTime; releasing it over the area is a click, which calls every click
// listener and sends messageName to the target object's message receivers.
// After a click it ignores presses for pressedWaitTime. It runs on unscaled
// time, so buttons answer while the game is paused.
//
// Presses arrive as screen points (pixels, origin bottom-left) through
// ButtonInput, which the touch input feeds.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

namespace eng::render {

// A component that a button's message reaches (by the method name it was given).
class ButtonMessageReceiver {
 public:
  virtual ~ButtonMessageReceiver() = default;
  virtual void OnButtonMessage(const std::string& message) = 0;
};

class Button : public Component {
 public:
  float targetScale = 1.1f;
  float scaleTime = 0.05f;
  float pressedWaitTime = 0.3f;

  // Sprites shown while held down, just after a click, and at rest; an empty
  // name leaves the sprite as it is.
  std::string buttonDownSprite;
  std::string buttonPressedSprite;
  std::string buttonUpSprite;
  // Looks the three names up again after they changed.
  void UpdateSpriteIds();

  void SetTarget(GameObject* target);
  GameObject* target() const;
  std::string messageName;

  std::vector<std::function<void()>> clickListeners;

  // The pressable area in local space, over the collider and the bounds.
  void SetHitArea(const glm::vec2& center, const glm::vec2& size);
  void ClearHitArea() { customHitArea_ = false; }

  // The camera that sees this button and draws last, or nullptr.
  Camera* ViewingCamera() const;
  // Whether a screen point falls on the button; distance: how far along the
  // camera's ray it was hit.
  bool HitTest(const glm::vec2& screenPoint, float* distance = nullptr) const;

  bool CanPress() const;
  void Press();
  // A release over the button clicks it; elsewhere it only lets go.
  void Release(bool overButton);
  // Clicks at once, as a release over the pressed button does.
  void Click();
  bool isPressed() const { return pressed_; }
  int clickCount() const { return clicks_; }

  void OnDisable() override;
  void Update() override;

 private:
  void ShowSprite(const std::string& name);
  Ref<GameObject> target_;
  bool customHitArea_ = false;
  glm::vec2 hitCenter_{0.0f}, hitSize_{0.0f};
  bool pressed_ = false;
  float waitLeft_ = 0.0f;
  float scaleProgress_ = 0.0f;  // 0 at rest, 1 fully grown
  glm::vec3 restScale_{1.0f};
  bool scaling_ = false;
  int clicks_ = 0;
};

}  // namespace eng::render
