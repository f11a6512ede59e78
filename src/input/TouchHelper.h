#pragma once
// Touch checks for layouts split into a bottom and a top half of the screen:
// down and release per half, and a double tap per half (two touch-downs in
// one half within DOUBLE_TAP_CHECK_TIME). In play mode the whole screen counts
// for either half. It reads TouchManager's snapshot of the same frame.
//
// The halves of CheckTouchDown / CheckTouchUp are decided on the world y of the
// touch-down point against half the 2-D camera's native height, so they assume
// the 2-D world starts at the bottom of the screen (the camera standing at
// half its native size, as the screens' cameras do).
#include <glm/glm.hpp>

#include "core/SingletonCustom.h"

class TouchHelper : public SingletonCustom<TouchHelper> {
 public:
  enum TouchType { BOTTOM = 0, TOP = 1 };
  static constexpr int TOUCH_MAX = 2;  // one slot per half
  static constexpr float DOUBLE_TAP_CHECK_TIME = 0.2f;

  bool IsTouchInput() const { return GetTouchCount() > 0; }
  int GetTouchCount() const;
  // Screen pixels (z 0) of the first touch in that half of the screen, else of
  // the first touch; the zero vector with no touch at all.
  glm::vec3 GetTouchPos(TouchType _type) const;
  bool CheckTouchDown(TouchType _type) const;
  bool CheckTouchUp(TouchType _type) const;
  // The half's double tap, reported once.
  bool CheckDoubleTouch(TouchType _type);

  // Just after TouchManager's snapshot, before the game's readers.
  int ExecutionOrder() const override { return -999; }
  void Awake() override;
  void Update() override;

 private:
  bool CheckTouch(TouchType _type, bool _up) const;

  glm::vec2 screenSize{0.0f};
  float arrayPrevTouchTime[TOUCH_MAX]{};
  bool arrayStartDoubleTap[TOUCH_MAX]{};
  bool arrayIsDoubleTap[TOUCH_MAX]{};
};
