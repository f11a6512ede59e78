#pragma once
// Makes one object (the scroll object) draggable along up to three axes
// between a start and an end position: the touch must go down inside the
// touch area, scrolling starts after a minimum drag, the velocity decays by
// 0.9 a frame after release, a little over-scroll past either end springs
// back, and a release can snap to the nearest anchor. An attached scroll bar
// follows the position and can be dragged or tapped to move it.
//
// Two states: StateScrollCheck handles touches; StateAutoScroll glides to a
// target (touches wait until it lands). Reads finger 0.
#include <vector>

#include <glm/glm.hpp>

#include "core/StateBaseClass.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "skins/ScrollFinger.h"
#include "skins/ScrollType.h"

class ScrollBarManager;

class ScrollManager : public StateBaseClass {
 public:
  // Scene settings.
  SCROLL_TYPE scrollTypeVertical = SCROLL_TYPE::NONE;
  SCROLL_TYPE scrollTypeHorizon = SCROLL_TYPE::LEFT;
  SCROLL_TYPE scrollTypeDepth = SCROLL_TYPE::NONE;
  eng::Ref<eng::GameObject> scrollObj;  // none: this object
  eng::Ref<eng::GameObject> endAnchor;
  glm::vec2 effectiveNeedLength{10.0f, 0.0f};
  float autoScrollSpeed = 10.0f;
  float autoScrollNeedLength = 10.0f;
  float startAutoScrollSpeed = 30.0f;
  float stopAutoScrollLength = 1.0f;
  glm::vec3 scrollOverLength{10.0f, 0.0f, 0.0f};
  ScrollTourchArea scrollTourchArea;
  std::vector<glm::vec3> autoScrollAnchor;
  bool isScrollBar = false;
  eng::Ref<ScrollBarManager> scrollBarManager;
  bool isShowTouchArea = true, isShowScrollEndPos = true;  // guides for scene editing
  // The camera that draws the view (see ScrollFinger); none: the snapshot's world.
  eng::Ref<eng::Camera> viewCamera;

  static constexpr float SCROLL_MOVE_LENGTH = 50.0f;
  static constexpr float SPEED_DECAY = 0.9f;

  // Operations.
  void SetEndAnchorPos(const glm::vec3& _localPos);
  void SetEndAnchorPos(float _localx, float _localy, float _localz) { SetEndAnchorPos({_localx, _localy, _localz}); }
  glm::vec3 GetEndAnchorLocalPos() const { return endPos; }
  void SetAutoScrollAnchor(const std::vector<eng::GameObject*>& _checkObj);
  void SetAutoScrollAnchor(const std::vector<glm::vec3>& _checkPos);
  void SetAutoScrollAnchor(const std::vector<glm::vec3>& _checkPos, int _num);
  float GetNowScrollPer(SCROLL_DIR _dir, SCROLL_TYPE _type) const;
  void SetScrollPosPer(SCROLL_DIR _dir, float _percent);
  void ForcingMove(const glm::vec3& _pos);
  void ForcingMove(float _x, float _y, float _z) { ForcingMove(glm::vec3(_x, _y, _z)); }
  void ForcingMove(int _anchorNo);
  void MovePos(const glm::vec3& _pos);
  void MovePos(float _x, float _y, float _z);
  void MovePos(int _anchorNo);
  void SetDisableFlg(bool _flg) { isDisable = _flg; }
  static void SetAllDisableFlg(bool _flg) { isAllDisable = _flg; }
  static bool GetAllDisableFlg() { return isAllDisable; }
  bool IsScrollFlg() const { return isScroll; }
  bool IsTouchScrollBarKnob() const { return isTouchScrollBarKnob; }
  bool IsScrollMove() const { return GetScrollLength() >= SCROLL_MOVE_LENGTH; }
  float GetScrollLength() const;
  bool IsOverScroll(int _flg) const { return (isOver & _flg) != 0; }
  int IsOverScrollFlg() const { return isOver; }
  int GetNowAnchorNo() const { return nowAnchorNo; }
  eng::Transform* GetScrollObj() const;
  eng::Transform* GetScrollObjParent() const;
  glm::vec3 GetScrollObjRootPos() const;
  void SetIsUnscaledDeltaTime(bool _isUnscale) { mIsUnscaledDeltaTime = _isUnscale; }

  // Read-outs for tests and tools.
  const glm::vec3& velocity() const { return accele; }
  bool IsTouchFlg() const { return isTouch; }
  bool IsAutoScrollFlg() const { return isAutoScroll; }
  bool IsGliding() const;
  // The range is taken from the scroll object's place before the first frame:
  // a position set before then would become the start.
  bool IsStarted() const { return started; }
  glm::vec3 GetStartPos() const { return startPos; }
  glm::vec3 GetMaxScrollLength() const { return maxScrollLength; }

  void Start() override;
  void Update() override;
  void UpdateMethod() override;
  void StateScrollCheck();
  void StateAutoScroll();

 private:
  bool started = false;
  glm::vec3 ObjPos() const;
  void SetObjPos(const glm::vec3& _pos);
  // The position clamped to the range widened by `_over` per axis.
  glm::vec3 Clamp(glm::vec3 _pos, const glm::vec3& _over) const;
  int OverFlags(const glm::vec3& _pos) const;
  int NearestAnchor() const;
  // The anchor a release glides to: the nearest, or its neighbour when the
  // object lies more than autoScrollNeedLength past it.
  int ReleaseAnchor(bool _needTouchDownAnchor) const;
  glm::vec3 AnchorPos(int _no) const;
  int ClampAnchorNo(int _anchorNo) const;
  void StartGlide(const glm::vec3& _target);
  void ScrollBarStep();
  void TouchStep();

  glm::vec3 startPos{0.0f}, endPos{0.0f};
  glm::vec3 maxScrollLength{0.0f};
  eng::Ref<eng::GameObject> scrollObjParent;
  glm::vec3 accele{0.0f};
  bool isTouch = false;
  bool isScroll = false;
  bool isAutoScroll = false;
  glm::vec3 autoScrollPos{0.0f};
  glm::vec3 scrollOverLengthTemp{0.0f};
  int isOver = 0;
  int nowAnchorNo = 0;
  int anchorNoWhenTouch = 0;
  glm::vec3 touchDownObjPos{0.0f};
  glm::vec3 scrollObjPosBuf{0.0f};
  glm::vec3 scrollTouchAreaCenterBuf{0.0f}, scrollTouchAreaSizeBuf{0.0f};
  bool isDisable = false;
  static inline bool isAllDisable = false;
  bool isTouchScrollBarKnob = false;
  ScrollFinger finger;
};
