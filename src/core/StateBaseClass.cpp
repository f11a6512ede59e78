/*
 * Steps an object through one state at a time. SetState stores the steps, Update counts down the
 * wait, runs the init step once and then the main step, and LateUpdate runs the late step. The
 * timers advance by DELTA_TIME, which heeds the pause bits; those are static, so one SetPauseFlg
 * call reaches all objects.
 */
#include "core/StateBaseClass.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

float StateBaseClass::DELTA_TIME() const {
  const eng::FrameClock& clock = engine().clock();
  // Tested before the pause bits, so an object on unscaled time keeps running through any pause,
  // ALL included.
  if (mIsUnscaledDeltaTime) return clock.unscaledDeltaTime();
  if (Any(mPauseFlg) && (Any(mPauseFlg & PAUSE_LEVEL::ALL) || Any(mPauseFlg & mPauseLevel))) return 0.0f;
  return clock.deltaTime();
}

void StateBaseClass::SetPauseFlg(PAUSE_LEVEL _level) {
  eng::FrameClock* clock = eng::Engine::HasCurrent() ? &eng::Engine::Current().clock() : nullptr;
  if (_level == PAUSE_LEVEL::NONE) {
    mPauseFlg = PAUSE_LEVEL::NONE;
    if (clock) clock->SetTimeScale(1.0f);
  }
  // Bits add up and only NONE clears them, all at once: EFFECT (8) set after GAME (2) gives 10,
  // and time stays stopped.
  mPauseFlg = mPauseFlg | _level;
  const bool stopsTime = Any(mPauseFlg & (PAUSE_LEVEL::ALL | PAUSE_LEVEL::GAME));
  if (clock) clock->SetTimeScale(stopsTime ? 0.0f : 1.0f);
}

bool StateBaseClass::CheckPauseFlg(PAUSE_LEVEL _level) { return Any(mPauseFlg & _level); }

void StateBaseClass::SetStateImpl(StateMethod init, StateMethod method, StateMethod late, float interval) {
  // GetState answers with this previous main step until mStateInitFlg is set.
  mStateMethodBackUp = mStateMethod;
  mStateTime = 0.0f;
  mStateInitFlg = false;
  mStateInitMethod = init;
  mIntervalTime = interval;
  // Without a wait the init step runs inside this call and the main step from the next Update. Any
  // other interval leaves the init step to Update.
  if (interval == 0.0f) {
    mStateInitFlg = true;
    if (init) init();
  }
  // Set last: a SetState made from inside the init step above is overwritten here.
  mStateMethod = std::move(method);
  mStateMethodLate = std::move(late);
}

void StateBaseClass::SetState(StateMethod _Initmethod, StateMethod _method, float _interval) {
  SetStateImpl(std::move(_Initmethod), std::move(_method), StateMethod(), _interval);
}

void StateBaseClass::SetState(StateMethod _Initmethod, StateMethod _method, StateMethod _methodLate, float _interval) {
  SetStateImpl(std::move(_Initmethod), std::move(_method), std::move(_methodLate), _interval);
}

void StateBaseClass::SetState(StateMethod _method, float _interval, bool _isInit) {
  // With _isInit the stored init step is passed on and runs again. The late step is dropped either
  // way.
  SetStateImpl(_isInit ? mStateInitMethod : StateMethod(), std::move(_method), StateMethod(), _interval);
}

void StateBaseClass::ReduceState() {
  mStateInitMethod = StateMethod();
  mStateMethod = StateMethod();
}

void StateBaseClass::ResetState() {
  mStateMethod = StateMethod();
  mStateInitMethod = StateMethod();
}

void StateBaseClass::ResetStateInit() { mStateInitMethod = StateMethod(); }
void StateBaseClass::ResetStateInitFlg() { mStateInitFlg = false; }

StateMethod StateBaseClass::GetState() const { return mStateInitFlg ? mStateMethod : mStateMethodBackUp; }
bool StateBaseClass::IsState(const StateMethod& _method) const { return GetState() == _method; }

void StateBaseClass::CalcTranslate(eng::GameObject& _obj, const glm::vec3& _dir) const {
  _obj.transform().Translate(_dir * DELTA_TIME(), eng::Space::Self);
}

void StateBaseClass::CalcRotate(eng::GameObject& _obj, const glm::vec3& _rot) const {
  _obj.transform().Rotate(_rot * DELTA_TIME());
}

void StateBaseClass::CalcScale(eng::GameObject& _obj, const glm::vec3& _scale) const {
  _obj.transform().SetLocalScale(_obj.transform().localScale() + _scale * DELTA_TIME());
}

void StateBaseClass::Awake() {
  mIntervalTime = 0.0f;
  mTotalTime = 0.0f;
  mStateTime = 0.0f;
  // Reset before Init, so a level chosen earlier is lost; derived classes set theirs in Init or
  // later.
  mPauseLevel = PAUSE_LEVEL::NONE;
  mStateMethodBackUp = StateMethod();
  mStateInitFlg = false;
  Init();
}

void StateBaseClass::Invoke(StateMethod method, const char* label) const {
  // Called on a copy: the step may replace the state it belongs to.
  if (mStateDebugFlg)
    eng::Log::Info(name() + " > " + label + " = " + (method ? method.name() : std::string("null")));
  if (method) method();
}

void StateBaseClass::Update() {
  const float dt = DELTA_TIME();
  mTotalTime += dt;
  if (mStateDebugFlg) eng::Log::Info("mTotalTime = " + std::to_string(mTotalTime));
  // The update that ends the wait only counts: 0.05 at frames of 0.02 takes three updates, the
  // fourth runs the init step and the fifth the main step. A pause holds the wait, but past it the
  // steps still run, with a frame time of 0.
  if (mIntervalTime > 0.0f) {
    mIntervalTime -= dt;
  } else {
    mStateTime += dt;
    if (mStateInitFlg) {
      Invoke(mStateMethod, "mStateMethod");
    } else {
      // The flag first, so that a SetState with a wait made by the init step stands.
      mStateInitFlg = true;
      Invoke(mStateInitMethod, "mStateInitMethod");
    }
  }
  UpdateMethod();
}

void StateBaseClass::LateUpdate() {
  if (mStateMethodLate || mStateDebugFlg) Invoke(mStateMethodLate, "mStateMethodLate");
}
