#pragma once
// The engine's bookkeeping of component lives, one named step per event: a
// component joins (Register), wakes and is enabled (Activate), is disabled
// (Deactivate), starts before its first update (RunStarts), takes part in the
// per-frame passes (MergeAdded, RunPass), and goes at the end of the frame in
// which it was asked to (QueueDestroy, DestroyQueued). Objects built in a
// batch (BeginBatch / EndBatch) are woken together when the outermost batch
// ends. Objects, components and the engine call these steps; none of them
// touches another's fields.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"

namespace eng {

class Component;
class GameObject;
class ObjectIndex;
class ScheduledCalls;
class SequenceRunner;

class ComponentLifecycle {
 public:
  ComponentLifecycle(SequenceRunner& sequences, ScheduledCalls& scheduled, ObjectIndex& index)
      : sequences_(sequences), scheduled_(scheduled), index_(index) {}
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
  // The components waiting for Start are the running ones not started yet,
  // kept in execution order (ties: the order they were added in).
  static bool StartsBefore(const Component* a, const Component* b);
  void AwaitStart(Component& c);
  void NoLongerAwaitingStart(Component& c);
  template <void (Component::*Call)()>
  static void RunPass(const std::vector<Component*>& list);

  SequenceRunner& sequences_;
  ScheduledCalls& scheduled_;
  ObjectIndex& index_;
  // Not owning; each sorted by execution order. Emptied places are nullptr
  // until the end of the frame.
  std::vector<Component*> fixedList_, updateList_, lateList_;
  std::vector<Component*> added_;  // waiting to join the lists
  std::vector<Component*> pendingStart_;
  // While RunStarts runs: the place it has reached, where the list it sorted
  // ends (components made during the pass queue after it, in the order they
  // were added), and those that became due behind the place reached (their
  // turn comes in the next pass).
  std::size_t startAt_ = 0, startSortedEnd_ = 0;
  bool inStarts_ = false;
  std::uint64_t firstSeqOfPass_ = 0;
  std::vector<Component*> startNextPass_;
  std::uint64_t nextSeq_ = 0;
  std::vector<Ref<GameObject>> batchObjects_;
  std::vector<Ref<Component>> batchComponents_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  int batchDepth_ = 0;
  int activating_ = 0;
  bool compact_ = false;
};

}  // namespace eng
