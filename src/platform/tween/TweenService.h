#pragma once
// The tween package: values, moves, scales, turns and colours that change over
// time on a scene object, stepped once a frame after the sequences.
//
//   auto& tweens = eng::tween::TweenService::Of(engine);
//   tweens.ScaleTo(dialog, {.x = 1, .y = 1}, {.time = 0.3f, .ease = EASE_TYPE::easeOutBack,
//                                            .ignoreTimeScale = true, .onComplete = [this] { Opened(); }});
//
// Every tween belongs to its target object: it holds while the object is
// inactive, is dropped silently once the object is destroyed, and is stopped
// with the object's other tweens. The start values are taken when the delay is
// over. The last step of every run lands exactly on its end value (also for
// curves like easeOutExpo that only come close), so ping-pong values reach
// their two ends exactly.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/EngineService.h"
#include "platform/engine/Ref.h"
#include "platform/tween/CurveLanes.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/easing/Easing.h"

namespace eng {
class Component;
class ColorTarget;
class Engine;
class GameObject;
}  // namespace eng

namespace eng::tween {

class TweenService : public EngineService {
 public:
  // The engine's tween package, installed on first use.
  static TweenService& Of(Engine& engine);

  // A plain value handed to options.onUpdate every step.
  TweenHandle ValueTo(GameObject& target, float from, float to, TweenOptions options);
  // Position (local or world, by options.isLocal) to the given axes.
  TweenHandle MoveTo(GameObject& target, Axes to, TweenOptions options);
  // Local scale to the given axes.
  TweenHandle ScaleTo(GameObject& target, Axes to, TweenOptions options);
  // Euler angles in degrees, each axis the short way round.
  TweenHandle RotateTo(GameObject& target, Axes to, TweenOptions options);
  // The colour of the object's colour target (sprite, text, mesh). Objects
  // without one log a warning and get no tween.
  TweenHandle ColorTo(GameObject& target, const glm::vec4& to, TweenOptions options);
  // A call after a delay, cancelled with the object's tweens.
  TweenHandle DelayedCall(GameObject& target, float delay, std::function<void()> call, bool ignoreTimeScale = false);

  void Stop(TweenHandle handle);
  void StopTweens(const GameObject& target, bool includeChildren = false);
  void StopAll();

  bool IsRunning(TweenHandle handle) const;
  std::size_t CountOn(const GameObject& target) const;
  std::size_t RunningCount() const;

  void AfterSequences(Engine& engine) override;
  void OnObjectDestroyed(Engine& engine, GameObject& object) override;

 private:
  enum class Kind : std::uint8_t { Value, Move, Scale, Rotate, Color, Call };
  // What a move, scale or turn writes, from its kind and space.
  enum class Target : std::uint8_t { None, LocalPosition, Position, LocalScale, LocalEulerAngles, EulerAngles };
  static constexpr std::uint32_t kNoSlot = 0xffffffffu;

  // Where a run stands: the values it goes between, its clock and its leg.
  struct Motion {
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    double elapsed = 0.0;  // double, so that n frames of 1/60 s add up to n/60 s
    float time = 1.0f;
    bool backwards = false;  // the return leg of a ping-pong
  };
  // What the step seldom reads: the settings of a start and the callbacks,
  // and the motion of values, colours and calls (a begun move, scale or turn
  // keeps its motion in its curve's lane instead).
  struct Extra {
    TweenOptions options;
    Axes axes;
    Ref<Component> colorOwner;     // the component that is the colour target
    ColorTarget* color = nullptr;  // valid while colorOwner lives
    easing::EaseFunction ease = easing::linear;
    easing::EASE_TYPE curve = easing::EASE_TYPE::linear;
    Motion motion;
    double delayLeft = 0.0;
    Kind kind = Kind::Value;
    LoopType loop = LoopType::None;
    bool isLocal = true;
    bool started = false;
  };
  // One tween in the order tweens were made, which is the order the step
  // writes values and calls callbacks in. Only what every step reads.
  struct Tween {
    std::uint64_t id = 0;
    GameObject* object = nullptr;  // valid while its target entry lives
    std::unique_ptr<Extra> extra;
    CurveLane* lane = nullptr;       // once a move, scale or turn has begun: its curve's lane
    std::uint32_t slot = kNoSlot;    // and its place there
    std::uint32_t target = kNoSlot;  // its object's entry in targets_
    Target write = Target::None;
    bool ignoreTimeScale = false;
    bool hasUpdate = false;  // extra->options.onUpdate is set
    bool dead = false;
    // Begun in a lane, with no update call: its step is the lane's result
    // written to the object, unless it ends or its object is hidden.
    bool plain = false;
    // Plain, and writing a local value (no parent is read): one of the
    // tweens that may be written lane by lane.
    bool laneWrite = false;
  };
  // An object that has tweens. The engine tells the service when an object is
  // destroyed; its entry is then marked gone and its tweens are dropped at the
  // start of the next step, so the step itself never asks whether an object
  // lives.
  struct TargetEntry {
    GameObject* object = nullptr;
    std::uint32_t tweens = 0;  // records in tweens_ and added_ that name it
    // Lane-written tweens on its local position, scale and angles.
    std::array<std::uint32_t, 3> laneWriters{};
    bool alive = true;
  };

  TweenHandle Add(Tween tween, TweenOptions options);
  TweenHandle AddAxes(Kind kind, GameObject& target, Axes to, TweenOptions options);
  static Tween On(Kind kind, GameObject& target);
  static Target TargetOf(Kind kind, bool isLocal);
  void Begin(std::size_t index, GameObject& target);
  // A step that may start, end, loop or call back: one tween at a time.
  void StepOne(std::size_t index, GameObject& target, double scaledDt, double unscaledDt);
  Motion LoadMotion(const Tween& tween);
  void StoreMotion(Tween& tween, const Motion& motion);
  void Apply(Tween& tween, const Motion& motion, GameObject& target, float progress);
  static void Write(const Tween& tween, GameObject& target, const glm::vec3& value);
  void Kill(Tween& tween);
  // Whether this frame's step may write lane by lane: nothing but
  // lane-written tweens, none ending, no two on the same value of one object.
  // Then no call back can run in the step and every write lands on a value of
  // its own, so their order cannot be seen.
  bool LaneByLane(bool anyFinished) const { return !anyFinished && irregular_ == 0 && sharedWrites_ == 0; }
  void WriteLaneByLane();
  static int WriteGroup(Target write);
  bool Lives(const Tween& tween) const { return !tween.dead && targets_[tween.target].alive; }
  std::uint32_t EntryOf(GameObject& object);
  void Release(std::uint32_t entry);
  void DropTweensOfGoneObjects();
  void RemoveDead();
  template <class F>
  void ForEach(F&& visit);

  std::vector<Tween> tweens_;
  std::vector<Tween> added_;  // tweens made while the package steps, joining next frame
  CurveLanes lanes_;
  std::vector<TargetEntry> targets_;
  std::vector<std::uint32_t> freeTargets_;
  std::unordered_map<const GameObject*, std::uint32_t> targetOf_;  // the living entries
  bool anyTargetGone_ = false;
  std::size_t irregular_ = 0;     // living tweens that are not lane-written
  std::size_t sharedWrites_ = 0;  // values of an object with two lane-written tweens or more
  std::uint64_t nextId_ = 1;
  bool stepping_ = false;
  bool anyDead_ = false;  // some tween was stopped or ended since the last clean-up
};

}  // namespace eng::tween
