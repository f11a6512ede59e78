/*
 * Maintains component lists by type and object lists by tag, and numbers components in walk order.
 * Fill builds a list with a full walk; Added and Removed then adjust it through the slots Classify
 * has cached for the concrete type. Added and TreeChanged raise a version that makes the next
 * SceneOrder call renumber. The lists hold raw pointers, so both forms of Removed must run before
 * their target is freed.
 */
#include "platform/engine/ObjectIndex.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace eng {

namespace {
const std::string kUntagged = "Untagged";

template <class P>
void EraseOne(std::vector<P*>& list, P* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  *it = list.back();
  // Filling the gap with the last item avoids shifting the rest but changes the order: removing A
  // from A, B, C leaves C, B.
  list.pop_back();
}
}  // namespace

ObjectIndex::ConcreteType& ObjectIndex::Classify(Component& c) {
  ConcreteType& type = concrete_[std::type_index(typeid(c))];
  // Resumes where the last check stopped: with checked at 3 and five lists, only slots 3 and 4 are
  // tested.
  for (; type.checked < lists_.size(); ++type.checked) {
    const TypeList& list = lists_[type.checked];
    if (list.matches && list.matches(c)) type.lists.push_back(type.checked);
  }
  return type;
}

void ObjectIndex::Fill(std::size_t slot, Matches matches) {
  if (slot >= lists_.size()) lists_.resize(slot + 1);
  // A slot below the end that was never asked for: concrete types that were
  // checked past it took it as "no"; they are checked again from here.
  for (auto& [id, type] : concrete_) {
    if (type.checked > slot) {
      type.checked = slot;
      type.lists.erase(std::remove_if(type.lists.begin(), type.lists.end(), [slot](std::size_t s) { return s >= slot; }),
                       type.lists.end());
    }
  }
  lists_[slot].matches = matches;
  lists_[slot].members.clear();
  // Later slots lose their members too: the walk below lists everything again.
  for (std::size_t s = slot + 1; s < lists_.size(); ++s) lists_[s].members.clear();
  walkAll_([this, slot](Component& c) {
    ConcreteType& type = Classify(c);
    for (std::size_t s : type.lists)
      if (s >= slot) lists_[s].members.push_back(&c);
  });
}

std::uint32_t ObjectIndex::SceneOrder(const Component& c) {
  if (orderVersion_ != treeVersion_) {
    sceneOrder_.clear();
    std::uint32_t next = 0;
    walkAll_([this, &next](Component& each) { sceneOrder_[&each] = next++; });
    orderVersion_ = treeVersion_;
  }
  auto it = sceneOrder_.find(&c);
  // A component the last walk did not meet sorts after the numbered ones.
  return it == sceneOrder_.end() ? UINT32_MAX : it->second;
}

void ObjectIndex::Added(Component& c) {
  ++treeVersion_;  // a new component takes a place in the order
  for (std::size_t s : Classify(c).lists) lists_[s].members.push_back(&c);
}

void ObjectIndex::Removed(Component& c) {
  // The lookup uses the dynamic type, so the component must not yet be in its base destructor,
  // where typeid would name the base.
  auto it = concrete_.find(std::type_index(typeid(c)));
  if (it == concrete_.end()) return;
  for (std::size_t s : it->second.lists) EraseOne(lists_[s].members, &c);
}

const std::vector<GameObject*>& ObjectIndex::WithTag(const std::string& tag) const {
  static const std::vector<GameObject*> none;
  auto it = tagged_.find(tag);
  return it == tagged_.end() ? none : it->second;
}

void ObjectIndex::TagChanged(GameObject& o, const std::string& before) {
  if (before != kUntagged) {
    auto it = tagged_.find(before);
    if (it != tagged_.end()) EraseOne(it->second, &o);
  }
  // The object must already carry its new tag here, since only the old one is passed in.
  if (o.tag() != kUntagged) tagged_[o.tag()].push_back(&o);
}

void ObjectIndex::Removed(GameObject& o) {
  if (o.tag() == kUntagged) return;
  auto it = tagged_.find(o.tag());
  if (it != tagged_.end()) EraseOne(it->second, &o);
}

}  // namespace eng
