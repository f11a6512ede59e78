#pragma once
// What the virtual controller keeps per touch slot and per player.
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Ref.h"
#include "platform/engine/TextTarget.h"

namespace eng {
class GameObject;
}

// One touch slot: a finger bound to it and where it went.
struct TouchData {
  int fingerNo = -1;  // finger of the touch snapshot, -1 when free
  glm::vec3 startPos{0.0f};
  glm::vec3 nowPos{0.0f};
  glm::vec3 prevPos{0.0f};
  float touchTime = 0.0f;           // seconds since the touch began
  float touchTimeBk = 0.0f;         // second timer, kept across short gaps
  float touchTimeResetTime = 0.0f;  // seconds since the slot became free
  bool isTouch = false;
  bool isTouchLeft = false;  // began on the player's stick side
  glm::vec3 temp{0.0f};      // last direction computed

  // Start to now, at most the finger travel of full strength.
  float Length(float cap) const {
    const float d = glm::length(nowPos - startPos);
    return d < cap ? d : cap;
  }
};

// One player's slots and which of them is the stick and which tapped.
struct ControllerData {
  std::vector<TouchData> touchData;
  int isMove = -1;  // slot acting as the stick
  int isTap = -1;   // slot tapped this frame

  explicit ControllerData(int slots = 2) : touchData(static_cast<std::size_t>(slots)) {}

  void ResetTouchData(int _no, bool _bkReset) {
    if (_no < 0 || _no >= static_cast<int>(touchData.size())) return;
    TouchData& t = touchData[static_cast<std::size_t>(_no)];
    t.isTouch = false;
    t.touchTime = 0.0f;
    if (_bkReset) t.touchTimeBk = 0.0f;
    t.fingerNo = -1;
    if (isMove == _no) isMove = -1;
    if (isTap == _no) isTap = -1;
  }
};

// One player's stick graphics.
struct StickObj {
  eng::Ref<eng::GameObject> back;    // the base; the stick is drawn while it is active
  eng::Ref<eng::GameObject> stick;   // the knob
  eng::Ref<eng::GameObject> button;  // the action button
  eng::Ref<eng::TextTarget> btnText;
};
