#pragma once
// A game-pad made of raw fingers: a touch that begins on the left half and
// travels 10 units becomes the player's stick (a direction and a strength from
// 0 to 1, full at 85 units); a touch that begins on the right half and is let
// go before travelling 75 units is a tap of the action button. Two slots per
// player follow the platform's renumbering of fingers as touches begin and end.
// The scene that uses it calls UpdateMethod once per frame, after the touch
// snapshot.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/SingletonCustom.h"
#include "input/ControllerData.h"
#include "platform/engine/Ref.h"

class ControllerManager : public SingletonCustom<ControllerManager> {
 public:
  static constexpr float STICK_MOVE_MAX = 85.0f;   // knob offset at full strength
  static constexpr float FINGER_MOVE_MAX = 85.0f;  // finger travel for full strength
  static constexpr float STICK_START_LENGTH = 10.0f;
  static constexpr float TAP_MOVE_LIMIT = 75.0f;
  static constexpr float BK_RESET_TIME = 0.5f;
  static inline const std::string PREF_IS_SHOW_VIRTUAL_STICK = "PREF_IS_SHOW_VIRTUAL_STICK";

  // Scene settings.
  eng::Ref<eng::GameObject> touchArea;  // a touch must begin on its collider; none: anywhere
  std::vector<StickObj> stickObj{1};
  eng::Ref<eng::GameObject> rootObj;
  std::vector<ControllerData> controllerData{ControllerData(2)};
  int playerNum = 1;

  // Stored switch; the setter leaves saving to the next save of the store.
  static bool IsShowVirtualStick();
  static void SetShowVirtualStick(bool show);

  void Init() {}
  void UpdateMethod();

  const ControllerData& GetTouchData(int _no) const;
  bool IsMove(int _no) const;
  bool IsTap(int _no) const;
  glm::vec3 GetMoveDir(int _no) const;
  float GetMoveLength(int _no) const;
  float GetTapTime(int _no) const;
  void ResetTapData(int _no);
  void ResetTouchData(int _no, bool _bkReset);
  bool CheckLeftArea(int _playerNo, const glm::vec3& _pos) const;
  void SetBtnText(int _no, bool _action = true);
  void ShowControllerButton();
  void HideControllerButton();

 private:
  bool ValidPlayer(int _no) const;
  bool CanTouch(int _touchNo) const;
};
