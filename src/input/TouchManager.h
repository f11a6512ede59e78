#pragma once
// The per-frame touch snapshot of the game: up to four fingers of the
// platform's touch list, each with what it did this frame, the world positions
// of its last touch-down, move and release, its movement in this frame, and
// what the ray through it hits. Every game component asks it:
//
//   if (TouchManager::Instance()->CheckTouchDown(0)) hand->CheckChatch();
//
// The snapshot is taken in Update before any other component's (a low
// execution order), so readers in Update and later see this frame's touches.
// There is no tap-or-drag threshold here: a tap is a finger whose type is
// DOWN in this frame.
#include <glm/glm.hpp>

#include "core/SingletonCustom.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/toolkit/PixelPerfectCamera.h"

class TouchManager : public SingletonCustom<TouchManager> {
 public:
  enum TOUCH_TYPE {
    DOWN = 0,  // the touch began this frame
    MOVE = 1,  // moved or held still
    UP = 2,    // ended or cancelled this frame
    MAX = 3,   // no touch this frame; as an argument: the finger's current type
  };
  static constexpr int TOUCH_MAX = 4;

  // Scene settings.
  eng::Ref<eng::Camera> myCamera;  // turns screen points into world positions and back
  // The toolkit's 2-D camera, whose native size defines the screen halves.
  eng::Ref<eng::render::PixelPerfectCamera> pixelPerfectCamera;

  bool CheckTouchDown(int _fingerNo = 0) const { return CheckTouchFlg(DOWN, _fingerNo); }
  bool CheckTouchMove(int _fingerNo = 0) const { return CheckTouchFlg(MOVE, _fingerNo); }
  bool CheckTouchUp(int _fingerNo = 0) const { return CheckTouchFlg(UP, _fingerNo); }
  bool CheckTouchFlg(TOUCH_TYPE _type, int _fingerNo = 0) const;
  // The finger touches the screen in this frame, in whatever way.
  bool TouchFlg(int _fingerNo = 0) const;

  // The stored world position for a type (MAX: the finger's current type;
  // zero without a touch). Stored positions outlive the touch.
  glm::vec3 GetTouchPos(TOUCH_TYPE _type = MAX, int _fingerNo = 0) const;
  glm::vec3 GetTouchPosPrev(TOUCH_TYPE _type = MAX, int _fingerNo = 0) const;
  // As GetTouchPos, x and y scaled from the screen to the 2-D camera's native size.
  glm::vec3 GetTouchPosToNativeScale(TOUCH_TYPE _type = MAX, int _fingerNo = 0) const;
  glm::vec3 GetDeltaPos(int _fingerNo = 0) const;
  glm::vec3 GetMouseDeltaPos() const { return GetDeltaPos(0); }
  int GetTouchCount() const;
  bool IsMultiTouch() const;

  // Finger -1: any finger. Otherwise the finger touches, and its ray of this
  // frame hit a collider of _checkObj.
  bool CheckHitObject(const eng::GameObject* _checkObj, int _fingerNo = -1) const;
  // A fresh ray from _checkCamera through the finger's current point; true
  // when the first collider it meets belongs to _checkObj.
  bool CheckHitObject(const eng::Camera* _checkCamera, const eng::GameObject* _checkObj, int _fingerNo) const;
  const eng::RaycastHit& GetHitObj(int _fingerNo = 0) const;
  void SetCamera(eng::Camera* _camera);
  // The finger's current position lies within _center ± _size / 2 (x and y, edges included).
  bool CheckTouchInArea(const glm::vec3& _center, const glm::vec2& _size, int _fingerNo = 0) const;

  // Geometry helpers.
  static float Length(const glm::vec3& _obj, const glm::vec3& _target) { return glm::length(_target - _obj); }
  static float Length(const glm::vec3& _vec) { return glm::length(_vec); }
  float MoveLength(int _fingerNo = 0) const;
  glm::vec2 MoveVec2Length(int _fingerNo = 0) const;
  glm::vec3 MoveDir(int _fingerNo = 0) const;
  static glm::vec2 DirVec2(const glm::vec3& _obj, const glm::vec3& _target) { return DirVec3(_obj, _target); }
  static glm::vec3 DirVec3(const glm::vec3& _obj, const glm::vec3& _target);
  // Degrees from 0 to below 360 of the direction from _obj to _target.
  static float Rot(const glm::vec3& _obj, const glm::vec3& _target);

  // The 2-D camera's native size now (the design size without one).
  glm::vec2 NativeSize() const;
  const eng::Ray& LastRay() const { return mRay; }

  int ExecutionOrder() const override { return -1000; }
  void Awake() override;
  void Update() override;

 private:
  bool ValidFinger(int _fingerNo, const char* query) const;
  eng::Camera* ConvertingCamera() const;

  TOUCH_TYPE mTouchType[TOUCH_MAX]{MAX, MAX, MAX, MAX};
  glm::vec3 mTouchPos[TOUCH_MAX][3]{};
  glm::vec3 mTouchPosPrev[TOUCH_MAX]{};
  glm::vec3 mTouchDeltaPos[TOUCH_MAX]{};
  eng::RaycastHit mHitObj[TOUCH_MAX];
  glm::vec2 mNativeScale{1.0f};
  eng::Ray mRay;
  int mPlatformTouchCount = 0;
  bool mWarnedNoCamera = false;
};
