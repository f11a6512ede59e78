/*
 * Answers touch-down, release and double-tap questions for the lower and upper half of the screen
 * from TouchManager's snapshot. Update runs one timer per half on those touch-downs and stores a
 * double tap until CheckDoubleTouch takes it. During a game-level pause the checks answer false
 * and the timers stand still. GetTouchCount and GetTouchPos read the platform input directly,
 * paused or not.
 */
#include "input/TouchHelper.h"

#include "core/StateBaseClass.h"
#include "input/TouchManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "save/GameSaveData.h"

namespace {
bool GamePaused() { return StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME); }
}  // namespace

void TouchHelper::Awake() {
  screenSize = {static_cast<float>(engine().screen().width), static_cast<float>(engine().screen().height)};
  for (int h = 0; h < TOUCH_MAX; ++h) {
    // The first window after creation closes without a double tap.
    arrayPrevTouchTime[h] = DOUBLE_TAP_CHECK_TIME;
    arrayStartDoubleTap[h] = false;
    arrayIsDoubleTap[h] = false;
  }
}

int TouchHelper::GetTouchCount() const {
  const eng::input::Input* input = eng::input::Input::Of(engine());
  return input ? input->touchCount() : 0;
}

glm::vec3 TouchHelper::GetTouchPos(TouchType _type) const {
  const eng::input::Input* input = eng::input::Input::Of(engine());
  if (!input || input->touchCount() == 0) return glm::vec3(0.0f);
  const float half = screenSize.y * 0.5f;
  // A touch exactly on the middle line belongs to neither half here and is found only by the
  // fallback below.
  for (const eng::input::Touch& t : input->touches())
    if (_type == TOP ? t.position.y > half : t.position.y < half) return {t.position, 0.0f};
  return {input->GetTouch(0).position, 0.0f};
}

bool TouchHelper::CheckTouch(TouchType _type, bool _up) const {
  if (GamePaused()) return false;
  TouchManager* touch = TouchManager::Instance();
  if (!touch) return false;
  const bool playing = GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::MAIN);
  const float half = touch->NativeSize().y * 0.5f;
  for (int finger = 0; finger < 2; ++finger) {
    if (!(_up ? touch->CheckTouchUp(finger) : touch->CheckTouchDown(finger))) continue;
    // In this mode one touch answers true for both halves, so Update runs both timers on the same
    // tap.
    if (playing) return true;
    // Still the half where the touch went down.
    const float y = touch->GetTouchPos(TouchManager::DOWN, finger).y;
    if (_type == TOP ? y >= half : y < half) return true;
  }
  return false;
}

bool TouchHelper::CheckTouchDown(TouchType _type) const { return CheckTouch(_type, false); }

bool TouchHelper::CheckTouchUp(TouchType _type) const { return CheckTouch(_type, true); }

bool TouchHelper::CheckDoubleTouch(TouchType _type) {
  if (GamePaused()) return false;
  const bool tapped = arrayIsDoubleTap[_type];
  // Reading clears the flag, so a second caller gets false until the next double tap.
  arrayIsDoubleTap[_type] = false;
  return tapped;
}

void TouchHelper::Update() {
  if (GamePaused()) return;
  const float dt = engine().clock().deltaTime();
  for (int h = BOTTOM; h <= TOP; ++h) {
    const auto half = static_cast<TouchType>(h);
    if (arrayStartDoubleTap[h]) {
      arrayPrevTouchTime[h] += dt;
      // With frames of 0.06 s the timer reads 0.06, 0.12 and 0.18 while the window is open, and
      // 0.24 closes it. A second touch-down before that sets the flag.
      if (arrayPrevTouchTime[h] < DOUBLE_TAP_CHECK_TIME) {
        if (!CheckTouchDown(half)) continue;  // keep waiting
        arrayIsDoubleTap[h] = true;
      } else {
        arrayIsDoubleTap[h] = false;
      }
      arrayStartDoubleTap[h] = false;
      arrayPrevTouchTime[h] = 0.0f;
    } else if (CheckTouchDown(half)) {
      // A new first tap drops an earlier double tap that nobody has read.
      arrayIsDoubleTap[h] = false;
      arrayStartDoubleTap[h] = true;
    }
  }
}
