#pragma once
// A per-object state machine whose states are methods: an optional wait, a
// one-shot init step, then a per-frame step and a late step. Its clock stops
// while a global pause bit that it listens to is set.
#include <string>

#include "core/PauseLevel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"

using StateMethod = eng::Delegate<void()>;

// A state step of this object, e.g. STATE(ScrollView, StateDrag).
#define STATE(Class, Method) StateMethod::Bind<&Class::Method>(this, #Method)
// A state step of another object, e.g. STATE_OF(view, ScrollView, StateDrag).
#define STATE_OF(object, Class, Method) StateMethod::Bind<&Class::Method>(&(object), #Method)

class StateBaseClass : public eng::Component {
 public:
  // This object's frame time: unscaled if it asks for it; 0 while a pause bit
  // it listens to (or ALL) is set; the scaled frame time otherwise.
  float DELTA_TIME() const;

  static void SetPauseFlg(PAUSE_LEVEL _level);
  static bool CheckPauseFlg(PAUSE_LEVEL _level);
  static PAUSE_LEVEL GetPauseFlg() { return mPauseFlg; }

  void SetState(StateMethod _Initmethod, StateMethod _method, float _interval = 0.0f);
  void SetState(StateMethod _Initmethod, StateMethod _method, StateMethod _methodLate, float _interval = 0.0f);
  void SetState(StateMethod _method, float _interval = 0.0f, bool _isInit = false);
  void ReduceState();
  void ResetState();
  void ResetStateInit();
  void ResetStateInitFlg();
  StateMethod GetState() const;
  bool IsState(const StateMethod& _method) const;

  void CalcTranslate(eng::GameObject& _obj, const glm::vec3& _dir) const;
  void CalcRotate(eng::GameObject& _obj, const glm::vec3& _rot) const;
  void CalcScale(eng::GameObject& _obj, const glm::vec3& _scale) const;

  virtual void StatePause() {}
  virtual void StateResume() {}

  // Hooks for derived classes.
  virtual void Init() {}
  virtual void Resume() {}
  virtual void UpdateMethod() {}

  // Read-outs for tests and debug displays.
  float totalTime() const { return mTotalTime; }
  float stateTime() const { return mStateTime; }
  float intervalTime() const { return mIntervalTime; }

  void Awake() override;
  void OnEnable() override { Resume(); }
  void Update() override;
  void LateUpdate() override;

 protected:
  float mTotalTime = 0.0f;
  float mStateTime = 0.0f;
  bool mStateInitFlg = false;
  float mIntervalTime = 0.0f;
  static inline PAUSE_LEVEL mPauseFlg = PAUSE_LEVEL::NONE;
  bool mStateDebugFlg = false;
  PAUSE_LEVEL mPauseLevel = PAUSE_LEVEL::NONE;
  bool mIsUnscaledDeltaTime = false;
  StateMethod mStateMethod;
  StateMethod mStateMethodLate;
  StateMethod mStateInitMethod;
  StateMethod mStateMethodBackUp;

 private:
  void Invoke(StateMethod method, const char* label) const;
  void SetStateImpl(StateMethod init, StateMethod method, StateMethod late, float interval);
};
