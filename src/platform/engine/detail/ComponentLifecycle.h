#pragma once
// The engine's bookkeeping of component lives, one named step per event: a
// component joins (Register), wakes and is enabled (Activate), is disabled
// (Deactivate), starts before its first update (RunStarts), takes part in the
// per-frame passes (MergeAdded, RunPass), and goes at the end of the frame in
// which it was asked to (QueueDestroy, DestroyQueued). Objects built in a
// batch (BeginBatch / EndBatch) are woken together when the outermost batch
// ends. Objects, components and the engine call these steps; none of them
// touches another's fields.
#include <vector>

#include "platform/engine/Ref.h"

namespace eng {

class Component;
class GameObject;
class ScheduledCalls;
class SequenceRunner;

class ComponentLifecycle {
 public:
  ComponentLifecycle(SequenceRunner& sequences, ScheduledCalls& scheduled)
      : sequences_(sequences), scheduled_(scheduled) {}
  ComponentLifecycle(const ComponentLifecycle&) = delete;
  ComponentLifecycle& operator=(const ComponentLifecycle&) = delete;

  // Construction batches.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();
  bool InBatch() const { return batchDepth_ > 0; }
  // Inside a batch, or waking the objects of one: a scene change waits.
  bool Busy() const { return batchDepth_ > 0 || activating_ > 0; }

  // A new object placed in the scene: active at once, or with its batch.
  void ObjectCreated(GameObject& object);
  // A component added to its object.
  void ComponentAdded(Component& component);
  // The object's place in an active hierarchy changed: its components are
  // enabled or disabled (and their sequences end), then its children's.
  void ObjectActivationChanged(GameObject& object, bool active);
  // Awake once, then OnEnable when enabled and its object is active.
  void Activate(Component& component);
  void Deactivate(Component& component);

  // The frame's passes.
  void MergeAdded();
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  // Drops the places of components that went during the frame.
  void Compact();

  // Destruction: asked during the frame, done at its end.
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  void DestroyQueued();
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);

 private:
  void Unregister(Component& component);
  static void InsertByOrder(std::vector<Component*>& list, Component* c);
  template <void (Component::*Call)()>
  static void RunPass(const std::vector<Component*>& list);

  SequenceRunner& sequences_;
  ScheduledCalls& scheduled_;
  // Not owning; each sorted by execution order. Emptied places are nullptr
  // until the end of the frame.
  std::vector<Component*> fixedList_, updateList_, lateList_;
  std::vector<Component*> added_;  // waiting to join the lists
  std::vector<Component*> pendingStart_;
  std::vector<Ref<GameObject>> batchObjects_;
  std::vector<Ref<Component>> batchComponents_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  int batchDepth_ = 0;
  int activating_ = 0;
  bool compact_ = false;
};

}  // namespace eng
