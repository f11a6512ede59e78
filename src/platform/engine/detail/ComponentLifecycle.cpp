#include "platform/engine/detail/ComponentLifecycle.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectIndex.h"
#include "platform/engine/ScheduledCalls.h"
#include "platform/engine/SequenceRunner.h"

namespace eng {

void ComponentLifecycle::ObjectCreated(GameObject& object) {
  if (batchDepth_ > 0)
    batchObjects_.push_back(object.SelfRef());
  else
    object.UpdateActiveInHierarchy(object.parent_ ? object.parent_->activeInHierarchy_ : true);
}

void ComponentLifecycle::EndBatch() {
  if (batchDepth_ == 0) return;
  if (--batchDepth_ > 0) return;
  auto objects = std::move(batchObjects_);
  auto components = std::move(batchComponents_);
  batchObjects_.clear();
  batchComponents_.clear();
  ++activating_;  // a scene load asked for by these Awake calls waits until they are done
  for (auto& ref : objects) {
    GameObject* o = ref.Get();
    if (!o || o->destroyed_) continue;
    o->UpdateActiveInHierarchy(o->parent_ ? o->parent_->activeInHierarchy_ : true);
  }
  // Components added during the batch to objects that were already active.
  for (auto& ref : components) {
    Component* c = ref.Get();
    if (c && !c->awake_ && c->owner_->activeInHierarchy_) Activate(*c);
  }
  --activating_;
}

void ComponentLifecycle::ComponentAdded(Component& c) {
  c.order_ = c.ExecutionOrder();
  c.seq_ = nextSeq_++;
  added_.push_back(&c);
  index_.Added(c);
  if (batchDepth_ > 0) {
    batchComponents_.push_back(c.SelfRef());
    return;
  }
  if (c.owner_->activeInHierarchy_) Activate(c);
}

void ComponentLifecycle::ObjectActivationChanged(GameObject& o, bool active) {
  auto& components = o.components_;
  if (active) {
    for (std::size_t i = 0; i < components.size(); ++i) Activate(*components[i]);
  } else {
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i].get();
      Deactivate(*c);
      // Sequences end with their object's deactivation.
      sequences_.StopAll(c);
    }
  }
}

void ComponentLifecycle::InsertByOrder(std::vector<Component*>& list, Component* c) {
  // Emptied places (nullptr) keep their spot until the list is compacted.
  auto at = std::upper_bound(list.begin(), list.end(), c->order_,
                             [](int o, const Component* b) { return b && o < b->order_; });
  list.insert(at, c);
}

template <void (Component::*Call)()>
void ComponentLifecycle::RunPass(const std::vector<Component*>& list) {
  // Components added during the pass wait for the next one (MergeAdded).
  // Those asked to be destroyed sit out the rest of their last frame, so a
  // screen being replaced never runs against managers that are already going.
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    if (c && c->running_ && c->started_ && !c->destroyQueued_) (c->*Call)();
  }
}

void ComponentLifecycle::RunFixedUpdates() { RunPass<&Component::FixedUpdate>(fixedList_); }
void ComponentLifecycle::RunUpdates() { RunPass<&Component::Update>(updateList_); }
void ComponentLifecycle::RunLateUpdates() { RunPass<&Component::LateUpdate>(lateList_); }

void ComponentLifecycle::MergeAdded() {
  if (added_.empty()) return;
  for (Component* c : added_) {
    if (c->destroyed_) continue;
    if (c->passes_ & kPassFixed) InsertByOrder(fixedList_, c);
    if (c->passes_ & kPassUpdate) InsertByOrder(updateList_, c);
    if (c->passes_ & kPassLate) InsertByOrder(lateList_, c);
  }
  added_.clear();
}

void ComponentLifecycle::Activate(Component& c) {
  if (c.destroyed_ || !c.owner_->activeInHierarchy_) return;
  if (!c.awake_) {
    c.awake_ = true;
    c.Awake();
    if (c.destroyed_ || !c.owner_->activeInHierarchy_) return;
  }
  if (c.enabled_ && !c.running_) {
    c.running_ = true;
    if (!c.started_) AwaitStart(c);
    c.OnEnable();
  }
}

void ComponentLifecycle::Deactivate(Component& c) {
  if (!c.running_) return;
  c.running_ = false;
  if (!c.started_) NoLongerAwaitingStart(c);
  c.OnDisable();
}

bool ComponentLifecycle::StartsBefore(const Component* a, const Component* b) {
  return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
}

void ComponentLifecycle::AwaitStart(Component& c) {
  if (!inStarts_) {
    pendingStart_.insert(std::upper_bound(pendingStart_.begin(), pendingStart_.end(), &c, StartsBefore), &c);
    return;
  }
  // During the pass. New components start in this pass, after the sorted
  // ones, in the order they were added.
  if (c.seq_ >= firstSeqOfPass_) {
    auto tail = pendingStart_.begin() + static_cast<std::ptrdiff_t>(startSortedEnd_);
    auto at = std::find_if(tail, pendingStart_.end(), [&c](const Component* o) { return o && o->seq_ > c.seq_; });
    pendingStart_.insert(at, &c);
    return;
  }
  // Older ones take their sorted place: still ahead of the pass, they start in
  // it; behind it, in the next.
  const Component* current = pendingStart_[startAt_];
  if (startAt_ >= startSortedEnd_ || (current && !StartsBefore(current, &c))) {
    startNextPass_.push_back(&c);
    return;
  }
  auto end = pendingStart_.begin() + static_cast<std::ptrdiff_t>(startSortedEnd_);
  auto at = std::find_if(pendingStart_.begin() + static_cast<std::ptrdiff_t>(startAt_) + 1, end,
                         [&c](const Component* o) { return o && StartsBefore(&c, o); });
  pendingStart_.insert(at, &c);
  ++startSortedEnd_;
}

void ComponentLifecycle::NoLongerAwaitingStart(Component& c) {
  Component* p = &c;
  startNextPass_.erase(std::remove(startNextPass_.begin(), startNextPass_.end(), p), startNextPass_.end());
  auto it = std::find(pendingStart_.begin(), pendingStart_.end(), p);
  if (it == pendingStart_.end()) return;
  if (inStarts_)
    *it = nullptr;  // the pass keeps its places
  else
    pendingStart_.erase(it);
}

void ComponentLifecycle::RunStarts() {
  if (pendingStart_.empty()) return;
  inStarts_ = true;
  startSortedEnd_ = pendingStart_.size();
  firstSeqOfPass_ = nextSeq_;
  // Components made or woken by a Start may also start in this pass.
  for (startAt_ = 0; startAt_ < pendingStart_.size(); ++startAt_) {
    Component* c = pendingStart_[startAt_];
    if (!c || c->destroyed_ || c->started_ || !c->running_) continue;
    c->started_ = true;
    c->Start();
    pendingStart_[startAt_] = nullptr;  // the list may have grown: look it up again
  }
  inStarts_ = false;
  const bool unsorted = startSortedEnd_ < pendingStart_.size() || !startNextPass_.empty();
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](Component* c) { return !c || c->destroyed_ || c->started_ || !c->running_; }),
                      pendingStart_.end());
  pendingStart_.insert(pendingStart_.end(), startNextPass_.begin(), startNextPass_.end());
  startNextPass_.clear();
  if (unsorted) std::stable_sort(pendingStart_.begin(), pendingStart_.end(), StartsBefore);
}

void ComponentLifecycle::Compact() {
  if (!compact_) return;
  for (auto* list : {&fixedList_, &updateList_, &lateList_})
    list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
  compact_ = false;
}

void ComponentLifecycle::QueueDestroy(GameObject& object) {
  if (object.destroyQueued_) return;
  // The whole subtree counts as going: finds and singletons look past it at once.
  struct Mark {
    static void Down(GameObject& o) {
      o.destroyQueued_ = true;
      for (auto& c : o.components_) c->destroyQueued_ = true;
      for (auto& child : o.children_) Down(*child);
    }
  };
  Mark::Down(object);
  destroyObjects_.push_back(object.SelfRef());
}

void ComponentLifecycle::QueueDestroy(Component& component) {
  // Already going with its object, or asked before.
  if (component.destroyQueued_) return;
  component.destroyQueued_ = true;
  destroyComponents_.push_back(component.SelfRef());
}

void ComponentLifecycle::DestroyQueued() {
  // OnDestroy may ask for more destruction: keep going until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.Get(); c && !c->destroyed_) DestroyComponentNow(*c);
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.Get(); o && !o->destroyed_) DestroyObjectNow(*o);
  }
}

void ComponentLifecycle::Unregister(Component& component) {
  Component* c = &component;
  for (auto* list : {&fixedList_, &updateList_, &lateList_})
    for (auto& b : *list)
      if (b == c) {
        b = nullptr;
        compact_ = true;
      }
  added_.erase(std::remove(added_.begin(), added_.end(), c), added_.end());
  if (!c->started_) NoLongerAwaitingStart(*c);
  index_.Removed(*c);
  sequences_.StopAll(c);
  scheduled_.CancelAll(c);
}

void ComponentLifecycle::DestroyComponentNow(Component& c) {
  Deactivate(c);
  c.destroyed_ = true;
  c.destroyQueued_ = true;
  if (c.awake_) c.OnDestroy();
  Unregister(c);
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    std::shared_ptr<Component> keep = *it;  // released when this function returns
    list.erase(it);
  }
}

void ComponentLifecycle::DestroyObjectNow(GameObject& o) {
  std::shared_ptr<GameObject> keep = o.shared_from_this();
  o.destroyQueued_ = true;
  o.UpdateActiveInHierarchy(false);  // OnDisable for the whole subtree
  // Children first, so a parent's OnDestroy never sees half-dead children alive.
  while (!o.children_.empty()) DestroyObjectNow(*o.children_.back());
  o.destroyed_ = true;
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    c->destroyed_ = true;
    c->destroyQueued_ = true;
    if (c->awake_) c->OnDestroy();
    Unregister(*c);
  }
  index_.Removed(o);
  o.engine().TellObjectDestroyed(o);
  keep = o.DetachFromOwner();
  // The last shared owner goes here: components and object are freed.
}

}  // namespace eng
