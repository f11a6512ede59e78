#pragma once
// The base of everything that runs in a scene. The engine calls, in order of
// a component's life: Awake (created, object active), OnEnable, Start (before
// its first Update), then every frame FixedUpdate per physics step, Update and
// LateUpdate; OnDisable and OnDestroy at the end. Physics contacts arrive as
// OnTriggerEnter / OnTriggerExit / OnCollisionEnter between frames.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

namespace eng {

class Engine;
class GameObject;
class Transform;
class Collider;   // from the physics layer
struct Collision; // from the physics layer

// Which per-frame passes a component takes part in: only those whose calls it
// overrides, so the engine never walks components that would do nothing.
enum ComponentPass : unsigned char { kPassFixed = 1, kPassUpdate = 2, kPassLate = 4, kPassAll = 7 };

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return running_; }
  bool IsDestroyed() const { return destroyed_; }
  // Asked to be destroyed (alone or with its object) and going at the end of the frame.
  bool IsDestroyQueued() const { return destroyQueued_; }

  // Lower runs earlier within each pass; input readers run before game code.
  virtual int ExecutionOrder() const { return 0; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}

  // Timed sequences owned by this component.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();
  bool IsSequenceRunning(SequenceHandle handle) const;

  // Calls scheduled by name on this component, in scaled game time.
  void Invoke(const std::string& name, float delay, std::function<void()> call);
  void InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> call);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // A weak handle to this component.
  template <class T = Component>
  Ref<T> SelfRef() {
    return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
  }
  // A weak handle to an interface this component implements (TextTarget,
  // ColorTarget...): empty if it does not, and empty once the component is gone.
  template <class I>
  Ref<I> InterfaceRef() {
    I* asInterface = dynamic_cast<I*>(this);
    if (!asInterface) return {};
    return Ref<I>(std::shared_ptr<I>(shared_from_this(), asInterface));
  }

 private:
  friend class GameObject;
  friend class Engine;
  friend class ComponentLifecycle;
  GameObject* owner_ = nullptr;  // the owner outlives its components
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;  // enabled and its object active in the hierarchy
  bool started_ = false;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  int order_ = 0;
  std::uint64_t seq_ = 0;  // when it was added, among its engine's components
  unsigned char passes_ = kPassAll;
};

// The passes a component type overrides, worked out from its type.
template <class T>
constexpr unsigned char PassesOf() {
  unsigned char p = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) p |= kPassFixed;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) p |= kPassUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) p |= kPassLate;
  return p;
}

}  // namespace eng
