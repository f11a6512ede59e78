/*
 * Turns the touch manager's fingers into a stick and taps for each player. UpdateMethod does the
 * work once per call, in a fixed order: renumber for new fingers, advance or drop the bound slots,
 * bind new touches and release lifted ones, place the knob, then renumber for the lifted fingers.
 * The query methods only read the slots it leaves behind, with isMove and isTap naming the slot
 * that plays each role. A slot begun on the stick side can become the stick, and one begun on the
 * other side can become a tap.
 */
#include "input/ControllerManager.h"

#include "input/TouchManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "core/SetActive.h"

namespace {
constexpr int kFingers = TouchManager::TOUCH_MAX;

}  // namespace

bool ControllerManager::IsShowVirtualStick() {
  // A preference that was never stored counts as on.
  return eng::prefs::PlayerPrefs::GetInt(PREF_IS_SHOW_VIRTUAL_STICK, 1) == 1;
}

void ControllerManager::SetShowVirtualStick(bool show) {
  eng::prefs::PlayerPrefs::SetInt(PREF_IS_SHOW_VIRTUAL_STICK, show ? 1 : 0);
}

bool ControllerManager::ValidPlayer(int _no) const {
  if (_no >= 0 && _no < static_cast<int>(controllerData.size())) return true;
  eng::Log::Error("ControllerManager: no player " + std::to_string(_no));
  return false;
}

const ControllerData& ControllerManager::GetTouchData(int _no) const {
  // A bad player number yields this shared entry without slots, so callers can loop over touchData
  // without a check of their own.
  static const ControllerData none(0);
  return ValidPlayer(_no) ? controllerData[static_cast<std::size_t>(_no)] : none;
}

bool ControllerManager::IsMove(int _no) const { return ValidPlayer(_no) && GetTouchData(_no).isMove != -1; }

bool ControllerManager::IsTap(int _no) const { return ValidPlayer(_no) && GetTouchData(_no).isTap != -1; }

glm::vec3 ControllerManager::GetMoveDir(int _no) const {
  if (!IsMove(_no)) return glm::vec3(0.0f);
  const ControllerData& data = GetTouchData(_no);
  const TouchData& t = data.touchData[static_cast<std::size_t>(data.isMove)];
  const glm::vec3 d = t.nowPos - t.startPos;
  // Depth is left out of the length, so the result is a unit vector on the ground: a drag of 3
  // across and 4 up gives (0.6, 0, 0.8).
  const float len = glm::length(glm::vec2(d.x, d.y));
  if (len <= 0.0f) return glm::vec3(0.0f);
  // Screen x and y become the ground's x and z.
  return {d.x / len, 0.0f, d.y / len};
}

float ControllerManager::GetMoveLength(int _no) const {
  if (!IsMove(_no)) return 0.0f;
  const ControllerData& data = GetTouchData(_no);
  const float len = data.touchData[static_cast<std::size_t>(data.isMove)].Length(FINGER_MOVE_MAX);
  // Strength runs from 0 to 1: a drag of half FINGER_MOVE_MAX gives 0.5, and longer drags than the
  // maximum stay at 1.
  return len / FINGER_MOVE_MAX < 1.0f ? len / FINGER_MOVE_MAX : 1.0f;
}

float ControllerManager::GetTapTime(int _no) const {
  if (!ValidPlayer(_no)) return 0.0f;
  const ControllerData& data = GetTouchData(_no);
  for (std::size_t i = 0; i < data.touchData.size(); ++i)
    if (static_cast<int>(i) != data.isMove && !data.touchData[i].isTouchLeft) return data.touchData[i].touchTime;
  return 0.0f;
}

void ControllerManager::ResetTapData(int _no) {
  if (!ValidPlayer(_no)) return;
  ControllerData& data = controllerData[static_cast<std::size_t>(_no)];
  // Frees the tapped slot and those begun off the stick side, second timer included, so a stick in
  // use survives.
  for (std::size_t i = 0; i < data.touchData.size(); ++i)
    if (static_cast<int>(i) == data.isTap || !data.touchData[i].isTouchLeft) data.ResetTouchData(static_cast<int>(i), true);
}

void ControllerManager::ResetTouchData(int _no, bool _bkReset) {
  if (!ValidPlayer(_no)) return;
  ControllerData& data = controllerData[static_cast<std::size_t>(_no)];
  // ControllerData ignores a slot number out of range, so a player with fewer than two slots is
  // fine here.
  data.ResetTouchData(0, _bkReset);
  data.ResetTouchData(1, _bkReset);
}

// The halves are the screen's: the world position goes back through the
// camera that made it, so the test holds whatever the 2-D world's origin.
bool ControllerManager::CheckLeftArea(int _playerNo, const glm::vec3& _pos) const {
  const eng::ScreenInfo& screen = engine().screen();
  float x = _pos.x;
  float half = static_cast<float>(screen.width) * 0.5f;
  if (auto* touch = TouchManager::Instance()) {
    eng::Camera* camera = touch->myCamera.Get() ? touch->myCamera.Get() : eng::Camera::main();
    const float native = touch->NativeSize().x;
    if (camera && screen.width > 0) {
      // Both sides of the test are in native units. With a screen 1000 wide and a native width of
      // 500, pixel 400 becomes 200, left of the half at 250.
      x = camera->WorldToScreenPoint(_pos).x * native / static_cast<float>(screen.width);
      half = native * 0.5f;
    }
  }
  // Player 0 has the left half as stick side and other players the right; a point exactly on the
  // middle counts for either.
  return _playerNo == 0 ? x <= half : x >= half;
}

void ControllerManager::SetBtnText(int _no, bool _action) {
  if (_no < 0 || _no >= static_cast<int>(stickObj.size())) return;
  if (auto* text = stickObj[static_cast<std::size_t>(_no)].btnText.Get()) text->SetText(_action ? "ACTION" : "SHOOT");
}

void ControllerManager::ShowControllerButton() {
  // Only the base is switched. While it is inactive UpdateMethod stops moving the knob, but
  // touches are still tracked.
  for (StickObj& s : stickObj) SetActive(s.back, true);
}

void ControllerManager::HideControllerButton() {
  for (StickObj& s : stickObj) SetActive(s.back, false);
}

bool ControllerManager::CanTouch(int _touchNo) const {
  eng::GameObject* area = touchArea.Get();
  // Without a touch area the whole screen accepts touches; with one, the finger must hit it.
  if (!area) return true;
  auto* touch = TouchManager::Instance();
  return touch && touch->CheckHitObject(area, _touchNo);
}

void ControllerManager::UpdateMethod() {
  TouchManager* touch = TouchManager::Instance();
  if (!touch) return;
  const float dt = engine().clock().deltaTime();
  const eng::input::Input* input = eng::input::Input::Of(engine());
  // The space key stands in for a second finger where there is a keyboard.
  const bool spaceHeld = input && input->keyHeld(eng::input::Key::Space);
  const bool spaceUp = input && input->keyReleased(eng::input::Key::Space);
  // Limited by both counts, so a playerNum larger than the table cannot index past its end.
  const int players = playerNum < static_cast<int>(controllerData.size()) ? playerNum : static_cast<int>(controllerData.size());

  // A new touch that takes the index of a finger in use pushes the later ones up.
  for (int f = 0; f < kFingers; ++f) {
    // Slots store finger indices, which shift when a touch is inserted. With slots on fingers 0
    // and 1, a new touch at 0 moves them to 1 and 2, and this must happen before positions are
    // read by index.
    if (!touch->CheckTouchDown(f)) continue;
    bool taken = false;
    for (int p = 0; p < players; ++p)
      for (const TouchData& t : controllerData[static_cast<std::size_t>(p)].touchData) taken |= t.isTouch && t.fingerNo == f;
    if (!taken) continue;
    for (int p = 0; p < players; ++p)
      for (TouchData& t : controllerData[static_cast<std::size_t>(p)].touchData)
        if (t.isTouch && t.fingerNo >= f) ++t.fingerNo;
  }

  for (int p = 0; p < players; ++p) {
    ControllerData& data = controllerData[static_cast<std::size_t>(p)];
    for (std::size_t i = 0; i < data.touchData.size(); ++i) {
      TouchData& t = data.touchData[i];
      const int slot = static_cast<int>(i);
      // Space plays finger 1. On the frame it is released every touched slot is kept, so the
      // release loop below can still find the one bound to finger 1.
      const bool spaceKeeps = (t.fingerNo == 1 && spaceHeld) || spaceUp;
      if (t.isTouch) {
        const bool seen = t.fingerNo >= 0 && t.fingerNo < kFingers && touch->TouchFlg(t.fingerNo);
        if (seen || spaceKeeps) {
          t.touchTime += dt;
          t.touchTimeBk += dt;
          t.prevPos = t.nowPos;
          // A slot kept alive by the space key alone has no position to read and stays where it
          // was.
          if (seen) t.nowPos = touch->GetTouchPos(TouchManager::MAX, t.fingerNo);
        } else {
          // The finger is gone without a lift being handled. The slot is cleared on the next call,
          // and since it is no longer touched the release loop cannot make a tap of it.
          t.isTouch = false;
          continue;
        }
        // Short travel on the stick side does nothing yet. The first such slot to pass
        // STICK_START_LENGTH becomes the stick and keeps the role until it is released or reset.
        if (data.isMove == -1 && t.Length(FINGER_MOVE_MAX) >= STICK_START_LENGTH && t.isTouchLeft) {
          data.isMove = slot;
          if (IsShowVirtualStick() && p < static_cast<int>(stickObj.size()))
            if (auto* knob = stickObj[static_cast<std::size_t>(p)].stick.Get()) {
              const float z = knob->transform().localPosition().z;
              knob->transform().SetLocalPosition({0.0f, 0.0f, z});
            }
        }
        // A right-side touch that wandered too far can no longer be a tap.
        if (data.isMove != slot && t.Length(FINGER_MOVE_MAX) >= TAP_MOVE_LIMIT && !t.isTouchLeft && !spaceKeeps)
          t.isTouch = false;
      }
      if (!t.isTouch) {
        // Also ends a tap: isTap set by the release loop is cleared here on the next call, so it
        // can be read for one frame. touchTimeBk outlives the lift until the slot has been free
        // for BK_RESET_TIME.
        data.ResetTouchData(slot, t.touchTimeResetTime >= BK_RESET_TIME);
        t.touchTimeResetTime += dt;
      }
    }
  }

  for (int f = 0; f < kFingers; ++f) {
    if (touch->CheckTouchDown(f) && CanTouch(f)) {
      // New touches go to the first player's slots, so controllerData must not be empty. The first
      // free slot takes the finger, and a finger that finds none is left unbound.
      ControllerData& data = controllerData.front();
      for (TouchData& t : data.touchData) {
        if (t.isTouch) continue;
        t.isTouch = true;
        t.fingerNo = f;
        t.touchTime = t.touchTimeBk = 0.0f;
        t.startPos = t.nowPos = t.prevPos = touch->GetTouchPos(TouchManager::DOWN, f);
        // The side is decided once, at touch down; sliding across the middle later does not change
        // the slot's role.
        t.isTouchLeft = CheckLeftArea(0, t.startPos);
        break;
      }
    } else if (touch->CheckTouchUp(f) || (f == 1 && spaceUp)) {
      for (int p = 0; p < players; ++p) {
        ControllerData& data = controllerData[static_cast<std::size_t>(p)];
        for (std::size_t i = 0; i < data.touchData.size(); ++i) {
          TouchData& t = data.touchData[i];
          if (!t.isTouch || t.fingerNo != f) continue;
          const int slot = static_cast<int>(i);
          // Touches that moved too far were already dropped above, so what is lifted here off the
          // stick side is a tap.
          if (data.isMove != slot && !t.isTouchLeft) data.isTap = slot;
          t.touchTimeResetTime = 0.0f;
          t.isTouch = false;
          // Unbinding here keeps the renumbering at the end from touching this slot.
          t.fingerNo = -1;
          if (data.isMove == slot) data.isMove = -1;
        }
      }
    }
  }

  for (int p = 0; p < players && p < static_cast<int>(stickObj.size()); ++p) {
    StickObj& s = stickObj[static_cast<std::size_t>(p)];
    eng::GameObject* back = s.back.Get();
    eng::GameObject* knob = s.stick.Get();
    if (!back || !back->activeSelf() || !knob) continue;
    const glm::vec3 dir = GetMoveDir(p);
    const float strength = GetMoveLength(p);
    ControllerData& data = controllerData[static_cast<std::size_t>(p)];
    if (data.isMove >= 0) data.touchData[static_cast<std::size_t>(data.isMove)].temp = dir;
    // Ground z goes back to screen y. Direction (0.6, 0, 0.8) at strength 0.5 puts the knob at 0.3
    // and 0.4 of STICK_MOVE_MAX; with no stick both factors are zero and it returns to the centre.
    knob->transform().SetLocalPosition(
        {dir.x * strength * STICK_MOVE_MAX, dir.z * strength * STICK_MOVE_MAX, 0.0f});
  }

  // A lifted finger lets the later ones move down one place.
  for (int f = 0; f < kFingers; ++f) {
    // Done after all slots were read, because until then they still need this frame's indices:
    // once finger 0 lifts, a slot on finger 1 moves to 0.
    if (!touch->CheckTouchUp(f)) continue;
    for (int p = 0; p < players; ++p)
      for (TouchData& t : controllerData[static_cast<std::size_t>(p)].touchData)
        if (t.fingerNo > f) --t.fingerNo;
  }

  // The preference is read on each call, so a changed setting shows at the next update.
  SetActive(rootObj, IsShowVirtualStick());
}
