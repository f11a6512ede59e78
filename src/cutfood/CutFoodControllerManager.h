#pragma once
// The knife's touch reader: the first finger's down, move and up positions in
// touch coordinates (the 2-D camera's native resolution, origin at the bottom
// left, y up), polled by the knife player while it may cut.
#include <glm/vec2.hpp>

#include "core/SingletonCustom.h"

class CutFoodControllerManager : public SingletonCustom<CutFoodControllerManager> {
 public:
  void Init() {}
  void UpdateMethod();

  bool IsTouchStart() const { return touchStart; }
  bool IsTouchMove() const { return touchMove; }
  bool IsTouchEnd() const { return touchEnd; }
  glm::vec2 GetTouchStartPos() const { return touchStartPos; }
  glm::vec2 GetTouchEndPos() const { return touchEndPos; }
  float GetTouchMoveLength() const;

  // The native size the touches are scaled to.
  glm::vec2 NativeSize() const;

 private:
  glm::vec2 touchStartPos{0.0f};
  glm::vec2 touchEndPos{0.0f};
  bool touchStart = false, touchMove = false, touchEnd = false;
};
