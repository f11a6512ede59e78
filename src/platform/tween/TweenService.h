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
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/EngineService.h"
#include "platform/engine/Ref.h"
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

 private:
  enum class Kind : std::uint8_t { Value, Move, Scale, Rotate, Color, Call };

  // What the step seldom reads: the callbacks and the settings of a start.
  struct Extra {
    TweenOptions options;
    Axes axes;
    Ref<Component> colorOwner;     // the component that is the colour target
    ColorTarget* color = nullptr;  // valid while colorOwner lives
  };
  // What every step reads, kept small so that thousands of tweens stay in
  // cache; the step calls no virtual function and takes no lock.
  struct Tween {
    std::uint64_t id = 0;
    Ref<GameObject> target;        // tells whether the object still lives
    GameObject* object = nullptr;  // the object itself, valid while target is not empty
    easing::EaseFunction ease = easing::linear;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    double delayLeft = 0.0;  // double, so that n frames of 1/60 s add up to n/60 s
    double elapsed = 0.0;
    float time = 1.0f;
    Kind kind = Kind::Value;
    LoopType loop = LoopType::None;
    bool ignoreTimeScale = false;
    bool isLocal = true;
    bool hasUpdate = false;  // extra->options.onUpdate is set
    bool started = false;
    bool backwards = false;  // the return leg of a ping-pong
    bool dead = false;
    std::unique_ptr<Extra> extra;
  };

  TweenHandle Add(Tween tween, TweenOptions options);
  TweenHandle AddAxes(Kind kind, GameObject& target, Axes to, TweenOptions options);
  static Tween On(Kind kind, GameObject& target);
  void Begin(Tween& tween, GameObject& target);
  void Apply(Tween& tween, GameObject& target, float progress);
  template <class F>
  void ForEach(F&& visit);

  std::vector<Tween> tweens_;
  std::vector<Tween> added_;  // tweens made while the package steps, joining next frame
  std::uint64_t nextId_ = 1;
  bool stepping_ = false;
};

}  // namespace eng::tween
