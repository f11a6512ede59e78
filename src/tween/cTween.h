#pragma once
// The game's own tween component: its argument keys, the kinds of tween, the
// registry of launched tweens and the easing curves (the shared library of
// platform/tween/easing). It takes in what a tween needs at its launch; playing tweens
// is the engine's tween package's job (platform/tween), so the play, stop,
// pause and resume entries here do nothing.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tween/ArgTable.h"
#include "platform/tween/easing/Easing.h"

namespace eng {
class GameObject;
}

class cTween : public eng::Component {
 public:
  enum class SHOW_LOG_TYPE { VERVOSE = 0, WARNING = 1, ERROR = 2, NONE = 3 };
  enum class MODE { TO = 0, FROM = 1, ADD = 2, BY = 3, SHAKE = 4 };
  enum class TYPE { POS = 0, ROTATE = 1, SCALE = 2, COLOR = 3, VALUE = 4 };
  enum class LOOP_TYPE { NONE = 0, LOOP = 1, PING_POING = 2 };
  enum class PLAY_MODE { WAIT = 0, PLAY = 1, PAUSE = 2 };
  using EASE_TYPE = easing::EASE_TYPE;

  // The argument keys.
  struct PARAM_LIST {
    static constexpr const char* POSITION = "position";
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";
    static constexpr const char* Z = "z";
    static constexpr const char* SPEED = "speed";
    static constexpr const char* TIME = "time";
    static constexpr const char* DELAY = "delay";
    static constexpr const char* IS_LOCAL = "islocal";
    static constexpr const char* EASE_TYPE = "easetype";
    static constexpr const char* LOOP_TYPE = "looptype";
    static constexpr const char* AMOUNT = "amount";
    static constexpr const char* CALL_START_METHOD = "onstart";
    static constexpr const char* CALL_START_METHOD_PARAM = "onstartparams";
    static constexpr const char* CALL_UPDATE_METHOD = "onupdate";
    static constexpr const char* CALL_UPDATE_METHOD_PARAM = "onupdateparams";
    static constexpr const char* CALL_END_METHOD = "oncomplete";
    static constexpr const char* CALL_END_METHOD_PARAM = "oncompleteparams";
    static constexpr const char* CALL_END_METHOD_TARGET = "oncompletetarget";
    static constexpr const char* FROM = "from";
    static constexpr const char* TO = "to";
    static constexpr const char* COLOR = "color";
    static constexpr const char* PATH = "path";
    static constexpr const char* IGNORE_TIME_SCLAE = "ignoretimescale";
    static constexpr const char* TYPE = "type";
    static constexpr const char* MODE = "mode";
  };

  // A launched tween and the object it animates.
  struct TWEEN_OBJ {
    TWEEN_OBJ(eng::Ref<eng::GameObject> obj_, eng::Ref<cTween> tween_) : obj(std::move(obj_)), tween(std::move(tween_)) {}
    eng::Ref<eng::GameObject> obj;
    eng::Ref<cTween> tween;
  };

  struct Defaults {
    static inline const glm::vec3 up{0.0f, 1.0f, 0.0f};
  };

  SHOW_LOG_TYPE SHOW_LOG = SHOW_LOG_TYPE::VERVOSE;
  EASE_TYPE mEaseType = EASE_TYPE::easeInQuad;
  float mAniTime = 0.0f;
  float mDelayTime = 0.0f;
  PLAY_MODE mPlayMode = PLAY_MODE::PLAY;
  bool mIsIgnoreTimeScale = false;
  // Every tween ever launched on a target; entries of destroyed objects read empty.
  static inline std::vector<TWEEN_OBJ> mTweensList;
  glm::vec3 mCalcVector3{0.0f};
  glm::vec2 mCalcVector2{0.0f};
  bool mIsPlayOnAwake = false;
  std::vector<glm::vec3> mMovePos;
  std::optional<ArgTable> mAniParam;

  // Lower-case keys and float numbers (see CleanArgs in ArgTable.h).
  static ArgTable CleanArgs(ArgTable& args) { return ::CleanArgs(args); }

  // Attaches a new tween to the target, registers the target with its first
  // tween and lets that tween take in the arguments.
  static void Launch(eng::GameObject& target, const ArgTable& args);
  // Takes in the start of a tween: its time and its delay. A "type" that is
  // not a TYPE writes the warning "無効なタイプ" and changes nothing.
  void Launch(const ArgTable& args);

  static void MoveFrom(eng::GameObject& target, ArgTable& args);
  // Cleans the arguments; what a move towards a target should launch is not decided.
  static void MoveTo(eng::GameObject& target, ArgTable& args);

  static void Play(eng::GameObject&) {}
  static void Stop(eng::GameObject&) {}
  static void Pause(eng::GameObject&) {}
  static void Resume(eng::GameObject&) {}
  static void PlayAll() {}
  static void StopAll() {}
  static void PauseAll() {}
  static void ResumeAll() {}
  void Play() {}
  void Stop() {}
  void Pause() {}
  void Resume() {}

  bool IsShowLog(SHOW_LOG_TYPE level) const { return SHOW_LOG == SHOW_LOG_TYPE::VERVOSE || SHOW_LOG == level; }

  // The easing curves, from s to e at t (punch: amplitude and t).
  static float Ease(EASE_TYPE type, float s, float e, float t) { return easing::Evaluate(type, s, e, t); }
  static float punch(float amplitude, float t) { return easing::punch(amplitude, t); }
  static float clerp(float s, float e, float t) { return easing::clerp(s, e, t); }
};
