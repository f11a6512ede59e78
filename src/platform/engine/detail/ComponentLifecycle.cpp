#include "platform/engine/detail/ComponentLifecycle.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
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
  added_.push_back(&c);
  pendingStart_.push_back(&c);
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
    c.OnEnable();
  }
}

void ComponentLifecycle::Deactivate(Component& c) {
  if (!c.running_) return;
  c.running_ = false;
  c.OnDisable();
}

void ComponentLifecycle::RunStarts() {
  std::stable_sort(pendingStart_.begin(), pendingStart_.end(), [](const Component* a, const Component* b) {
    return a && (!b || a->order_ < b->order_);
  });
  // Components created by a Start also start in this pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->destroyed_ || c->started_ || !c->running_) continue;
    c->started_ = true;
    pendingStart_[i] = nullptr;
    c->Start();
  }
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](Component* c) { return !c || c->destroyed_ || c->started_; }),
                      pendingStart_.end());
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
  std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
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
  keep = o.DetachFromOwner();
  // The last shared owner goes here: components and object are freed.
}

}  // namespace eng
