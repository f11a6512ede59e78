/*
 * Keeps a record of up to four touches, renewed once per frame, and answers queries from it.
 * Update turns each platform phase into a touch type, converts the screen point to a world
 * position through a camera, derives the frame's movement and casts a ray to find what lies under
 * the finger. A finger number is an index into the platform's touch list, and queries check it
 * before using it on the arrays. Positions are kept by finger and type, which lets the movement
 * helpers compare the touch-down with the last move.
 */
#include "input/TouchManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/engine/DesignSize.h"

namespace {

// The design size, for a scene without a 2-D camera.
constexpr glm::vec2 kDesignSize{static_cast<float>(eng::kDesignWidth), static_cast<float>(eng::kDesignHeight)};

TouchManager::TOUCH_TYPE TypeOf(eng::input::TouchPhase phase) {
  switch (phase) {
    case eng::input::TouchPhase::Began: return TouchManager::DOWN;
    case eng::input::TouchPhase::Moved:
    case eng::input::TouchPhase::Stationary: return TouchManager::MOVE;
    case eng::input::TouchPhase::Ended:
    case eng::input::TouchPhase::Canceled: return TouchManager::UP;
  }
  return TouchManager::MAX;
}

}  // namespace

void TouchManager::Awake() {
  for (auto& type : mTouchType) type = MAX;
  const eng::ScreenInfo& screen = engine().screen();
  const glm::vec2 native = NativeSize();
  // Screen pixels per native unit, taken once here: 1280 pixels over a native width of 640 give 2.
  // The 2-D camera has to be set before this runs to be counted.
  mNativeScale = {static_cast<float>(screen.width) / native.x, static_cast<float>(screen.height) / native.y};
}

glm::vec2 TouchManager::NativeSize() const {
  // Sizes of zero are refused as well as a missing camera, because Awake divides by the result.
  if (auto* camera = pixelPerfectCamera.Get(); camera && camera->nativeWidth() > 0 && camera->nativeHeight() > 0)
    return {camera->nativeWidth(), camera->nativeHeight()};
  return kDesignSize;
}

// Update converts to world positions with this camera and CheckHitObject converts them back with
// it. Both need to get the same one, so changing the camera between the two calls shifts the point
// that is tested.
eng::Camera* TouchManager::ConvertingCamera() const {
  if (eng::Camera* c = myCamera.Get()) return c;
  return eng::Camera::main();
}

void TouchManager::Update() {
  const eng::input::Input* input = eng::input::Input::Of(engine());
  mPlatformTouchCount = input ? input->touchCount() : 0;
  eng::Camera* camera = ConvertingCamera();
  // The flag is never reset, so the warning appears once and not every frame.
  if (!camera && mPlatformTouchCount > 0 && !mWarnedNoCamera) {
    mWarnedNoCamera = true;
    eng::Log::Warning("TouchManager: no camera to convert touches; they stay in screen pixels and hit nothing");
  }

  for (int f = 0; f < TOUCH_MAX; ++f) {
    // Marked as no touch first, so a finger past the platform's count reads as absent. Its stored
    // positions and last hit stay, which is why CheckHitObject looks at the type before the hit.
    // Without an input the count is 0, and the null pointer is never followed.
    mTouchType[f] = MAX;
    if (f >= mPlatformTouchCount) continue;
    const eng::input::Touch& touch = input->GetTouch(f);
    const TOUCH_TYPE type = TypeOf(touch.phase);
    mTouchType[f] = type;

    // Depth 0 puts every touch of a perspective camera on its eye point, one
    // and the same place: those are taken on the near plane instead.
    const float depth = camera && !camera->orthographic ? camera->nearClipPlane : 0.0f;
    const glm::vec3 screenPoint(touch.position, depth);
    const glm::vec3 pos = camera ? camera->ScreenToWorldPoint(screenPoint) : glm::vec3(touch.position, 0.0f);
    // The movement of this frame is measured from the last position of the
    // same kind: the touch-down point on the down frame, the last move after.
    mTouchPosPrev[f] = type == DOWN ? pos : mTouchPos[f][type];
    mTouchPos[f][type] = pos;
    // On release the earlier position of the same kind comes from a previous touch, so the
    // difference would mean nothing; the last movement is kept instead.
    if (type != UP) mTouchDeltaPos[f] = pos - mTouchPosPrev[f];
    // Seeds the move position, so the first move is measured from this touch and not from the one
    // before. Down at x 3 and then a move to 5 gives a movement of 2. It also makes MoveLength
    // zero on the down frame.
    if (type == DOWN) mTouchPos[f][MOVE] = pos;

    // Cleared before the camera check, so a frame without a camera does not keep an old hit.
    mHitObj[f] = eng::RaycastHit{};
    if (!camera) continue;
    // The screen point of the new position is the touch's own point: taken
    // as it is rather than converted there and back.
    mRay = camera->ScreenPointToRay(touch.position);
    eng::Physics::Raycast(mRay, mHitObj[f]);
  }
}

bool TouchManager::ValidFinger(int _fingerNo, const char* query) const {
  if (_fingerNo >= 0 && _fingerNo < TOUCH_MAX) return true;
  eng::Log::Error(fmt::format("TouchManager.{}: finger {} is not one of 0 to {}", query, _fingerNo, TOUCH_MAX - 1));
  return false;
}

bool TouchManager::CheckTouchFlg(TOUCH_TYPE _type, int _fingerNo) const {
  // The finger check stands on the left so that a bad number never reaches the array.
  return ValidFinger(_fingerNo, "CheckTouchFlg") && mTouchType[_fingerNo] == _type;
}

bool TouchManager::TouchFlg(int _fingerNo) const {
  return ValidFinger(_fingerNo, "TouchFlg") && mTouchType[_fingerNo] != MAX;
}

glm::vec3 TouchManager::GetTouchPos(TOUCH_TYPE _type, int _fingerNo) const {
  if (!ValidFinger(_fingerNo, "GetTouchPos")) return glm::vec3(0.0f);
  const TOUCH_TYPE type = _type == MAX ? mTouchType[_fingerNo] : _type;
  // With no current touch the type is still MAX, which would index past the three stored
  // positions.
  if (type == MAX) return glm::vec3(0.0f);
  return mTouchPos[_fingerNo][type];
}

glm::vec3 TouchManager::GetTouchPosPrev(TOUCH_TYPE _type, int _fingerNo) const {
  if (!ValidFinger(_fingerNo, "GetTouchPosPrev")) return glm::vec3(0.0f);
  if (_type == MAX && mTouchType[_fingerNo] == MAX) return glm::vec3(0.0f);
  // There is one previous position per finger, whatever type is asked for; the type matters only
  // for the test above.
  return mTouchPosPrev[_fingerNo];
}

glm::vec3 TouchManager::GetTouchPosToNativeScale(TOUCH_TYPE _type, int _fingerNo) const {
  glm::vec3 pos = GetTouchPos(_type, _fingerNo);
  pos.x *= mNativeScale.x;
  pos.y *= mNativeScale.y;
  eng::Log::Info(fmt::format("native_x:{} y:{}", mNativeScale.x, mNativeScale.y));
  return pos;
}

glm::vec3 TouchManager::GetDeltaPos(int _fingerNo) const {
  return ValidFinger(_fingerNo, "GetDeltaPos") ? mTouchDeltaPos[_fingerNo] : glm::vec3(0.0f);
}

int TouchManager::GetTouchCount() const { return std::min(TOUCH_MAX, mPlatformTouchCount); }

// Uses the platform's own count, which may exceed the four fingers GetTouchCount is capped at.
bool TouchManager::IsMultiTouch() const { return mPlatformTouchCount > 1; }

bool TouchManager::CheckHitObject(const eng::GameObject* _checkObj, int _fingerNo) const {
  // Handled before ValidFinger, which would log -1 as an error. Each finger is then tested by the
  // single-finger path below.
  if (_fingerNo == -1) {
    for (int f = 0; f < TOUCH_MAX; ++f)
      if (CheckHitObject(_checkObj, f)) return true;
    return false;
  }
  if (!ValidFinger(_fingerNo, "CheckHitObject") || !_checkObj || mTouchType[_fingerNo] == MAX) return false;
  const eng::RaycastHit& hit = mHitObj[_fingerNo];
  return hit.IsHit() && hit.gameObject() == _checkObj;
}

bool TouchManager::CheckHitObject(const eng::Camera* _checkCamera, const eng::GameObject* _checkObj,
                                  int _fingerNo) const {
  // A finger that is not on the screen points at nothing.
  if (!_checkCamera || !_checkObj || !TouchFlg(_fingerNo)) return false;
  const eng::Camera* camera = ConvertingCamera();
  const glm::vec3 pos = GetTouchPos(MAX, _fingerNo);
  // The stored position is in world space, so it goes back to the screen before the other camera
  // can cast through it. Without a converting camera Update stored screen pixels, which are used
  // as they are.
  const glm::vec3 screen = camera ? camera->WorldToScreenPoint(pos) : pos;
  eng::RaycastHit hit;
  return eng::Physics::Raycast(_checkCamera->ScreenPointToRay({screen.x, screen.y}), hit) &&
         hit.gameObject() == _checkObj;
}

const eng::RaycastHit& TouchManager::GetHitObj(int _fingerNo) const {
  // The caller receives a reference, so the empty hit has to outlive this call.
  static const eng::RaycastHit none{};
  return ValidFinger(_fingerNo, "GetHitObj") ? mHitObj[_fingerNo] : none;
}

void TouchManager::SetCamera(eng::Camera* _camera) {
  // Null clears the reference, and ConvertingCamera then falls back to the main camera.
  myCamera = _camera ? _camera->SelfRef<eng::Camera>() : eng::Ref<eng::Camera>();
}

bool TouchManager::CheckTouchInArea(const glm::vec3& _center, const glm::vec2& _size, int _fingerNo) const {
  const glm::vec3 pos = GetTouchPos(MAX, _fingerNo);
  // The size is the full extent: a width of 4 around x 10 accepts 8 to 12.
  return std::abs(pos.x - _center.x) <= _size.x * 0.5f && std::abs(pos.y - _center.y) <= _size.y * 0.5f;
}

float TouchManager::MoveLength(int _fingerNo) const {
  if (!ValidFinger(_fingerNo, "MoveLength")) return 0.0f;
  // The straight distance from the touch-down to the last move, not the length of the path; a
  // finger that returns to its start gives 0.
  return Length(mTouchPos[_fingerNo][DOWN], mTouchPos[_fingerNo][MOVE]);
}

glm::vec2 TouchManager::MoveVec2Length(int _fingerNo) const {
  if (!ValidFinger(_fingerNo, "MoveVec2Length")) return glm::vec2(0.0f);
  // Distance per axis without sign: from (5, 2) to (1, 3) gives (4, 1).
  return glm::abs(glm::vec2(mTouchPos[_fingerNo][MOVE] - mTouchPos[_fingerNo][DOWN]));
}

glm::vec3 TouchManager::MoveDir(int _fingerNo) const {
  if (!ValidFinger(_fingerNo, "MoveDir")) return glm::vec3(0.0f);
  return DirVec3(mTouchPos[_fingerNo][DOWN], mTouchPos[_fingerNo][MOVE]);
}

glm::vec3 TouchManager::DirVec3(const glm::vec3& _obj, const glm::vec3& _target) {
  const glm::vec3 d = _target - _obj;
  const float len = glm::length(d);
  // Two equal points have no direction; the test avoids dividing by zero and gives the zero
  // vector.
  return len > 0.0f ? d / len : glm::vec3(0.0f);
}

float TouchManager::Rot(const glm::vec3& _obj, const glm::vec3& _target) {
  // atan2 gives -180 to 180 degrees, and negative angles are moved up by a full turn: straight
  // down is -90 and becomes 270.
  float angle = std::atan2(_target.y - _obj.y, _target.x - _obj.x) * 57.29578f;
  if (angle < 0.0f) angle += 360.0f;
  return angle;
}
