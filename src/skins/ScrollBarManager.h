#pragma once
// A scroll view's bar: a knob that slides between two anchors. Touching the
// knob grabs it; touching the bar's background grabs it and jumps it to the
// touch. The view reads the knob's value while it is held and puts the knob
// where the view is otherwise.
#include <glm/glm.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "skins/ScrollFinger.h"

class ScrollBarManager : public ComponentExtension {
 public:
  // Scene settings.
  eng::Ref<eng::GameObject> scrollStartAnchor, scrollEndAnchor, knob, background;
  // The pressable sizes of the knob and the background, in world units
  // around their positions (the screens' touches are flat, no colliders).
  glm::vec2 knobSize{40.0f, 40.0f};
  glm::vec2 backgroundSize{200.0f, 20.0f};
  eng::Ref<eng::Camera> viewCamera;  // as the scroll view's

  float barLength = 0.0f;
  bool isKnobTouch = false;
  bool isKnobSlide = false;

  float GetScrollValue() const;
  void SetKnobValue(float _value);
  bool GetIsKnobSlide() const { return isKnobSlide; }
  bool GetIsKnobTouch() const { return isKnobTouch; }
  void UpdateBarLength();

  // Before the scroll views that read it.
  int ExecutionOrder() const override { return -10; }
  void Awake() override { isKnobTouch = false; }
  void Start() override { UpdateBarLength(); }
  void Update() override;

 private:
  bool AnyFingerOn(const eng::Ref<eng::GameObject>& target, const glm::vec2& size) const;
  glm::vec3 ClampToBar(const glm::vec3& _touch) const;
  ScrollFinger finger;
};
