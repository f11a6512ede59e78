#pragma once
// The knife player: turns a swipe into a cut. While it may cut it follows the
// finger with two point markers; when the finger lifts after a long enough
// swipe the knife comes down onto the food, the foods under the swipe are
// marked and split, and the knife's push (an upright slab along the cut) opens
// to part the pieces sideways.
//
// The point markers live in touch coordinates: their local positions under
// their parent are the touch positions themselves.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

class CutFoodTargetSlicer;
namespace eng {
class BoxCollider;
class Camera;
}

class CutFoodPlayer : public ComponentExtension {
 public:
  enum class ControlState { Standby = 0, Control = 1, CutInterval = 2 };

  static constexpr float KNIFE_OFFSET_Y = 0.056f;
  static constexpr float MIN_TOUCH_LENGTH = 120.0f;

  // Scene settings.
  eng::Ref<CutFoodTargetSlicer> slicer;
  eng::Ref<eng::GameObject> startPoint, endPoint;
  glm::vec3 startPointLeftBottom{0.0f}, startPointRightTop{0.0f};
  glm::vec3 endPointLeftBottom{0.0f}, endPointRightTop{0.0f};
  eng::Ref<eng::GameObject> knifeAnchor;
  eng::Ref<eng::BoxCollider> knifeCollider;
  std::vector<eng::Ref<eng::GameObject>> knifeTypeObjs;
  eng::Ref<eng::GameObject> brokenLine;  // the dashed line between the markers
  eng::Ref<eng::Camera> worldCamera;

  int PlayerNo = -1;
  int Hp = 100;
  bool IsCtrlWait = false;
  float worldBottomPosY = 0.0f;

  void Init(int _playerNo);
  void UpdateMethod();
  void SetControlState(ControlState _state) { ctrlState = _state; }
  bool CheckControlState(ControlState _state) const { return ctrlState == _state; }
  ControlState GetControlState() const { return ctrlState; }
  bool IsTouching() const { return isTouch; }
  // How many split sequences have begun (for the game's own checks).
  int SplitCount() const { return splitCount; }

  void SettingStartPointRandomPos();
  void SettingEndPointRandomPos();
  void SettingStartPointDefaultPos();
  void SettingEndPointDefaultPos();
  void ClampStartPointPos();
  void ClampEndPointPos();
  void MinusHp(int _minusValue) { Hp -= _minusValue; }
  // The knife stops pushing pieces (they are being served on a plate, where
  // its collider would throw them).
  void StopPushing();

  glm::vec3 NativeScreenToScreenPoint(const glm::vec3& position) const;
  glm::vec3 CalcVecBottomPos(const glm::vec3& origin, const glm::vec3& dir) const;
  static glm::vec3 NearPosOnLine(const glm::vec3& P, const glm::vec3& A, const glm::vec3& B);
  // The knife's turn about its local y for a swipe between two marker positions.
  static float KnifeYawOf(const glm::vec3& start, const glm::vec3& end);

 private:
  eng::Sequence _SplitDirection();
  void SetMarker(const eng::Ref<eng::GameObject>& marker, const glm::vec2& pos);
  void ClampX(const eng::Ref<eng::GameObject>& marker);
  void ShowLine(bool show);

  ControlState ctrlState = ControlState::Standby;
  bool isTouch = false;
  int splitCount = 0;
};
