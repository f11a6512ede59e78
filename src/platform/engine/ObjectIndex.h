#pragma once
// How the engine finds components by type and objects by tag without walking
// the scene. Each component type that has been asked for keeps the list of
// its live components: filled by one walk on the first question, then kept
// up to date as components are added and destroyed. Whether a component's
// concrete type matches an asked-for type is worked out once per pair of
// types, so adding a component costs a table look-up, not a cast per list.
// Objects are listed by tag as their tag is set (the default "Untagged" is
// not listed: nearly every object has it).
//
// The lists hold every live component of the type, active or not; the
// engine's finds filter them (Engine::FindObjectOfType and friends).
//
// Scene order (the order a walk of the scenes meets components in) is a
// number per component, given by one walk after the tree last changed, so a
// list from here is put in scene order by sorting numbers: the per-frame
// paths (the frame's drawing) keep a walk's order without walking.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/TypeSlot.h"

namespace eng {

class Component;
class GameObject;

class ObjectIndex {
 public:
  // Visits every component in the scenes (for a list's first filling).
  using Walk = std::function<void(const std::function<void(Component&)>&)>;
  explicit ObjectIndex(Walk walkAll) : walkAll_(std::move(walkAll)) {}
  ObjectIndex(const ObjectIndex&) = delete;
  ObjectIndex& operator=(const ObjectIndex&) = delete;

  // The live components that are a T (or derive from it), in no set order.
  template <class T>
  const std::vector<Component*>& OfType() {
    const std::size_t slot = TypeSlot<T>();
    if (slot >= lists_.size() || !lists_[slot].matches)
      Fill(slot, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    return lists_[slot].members;
  }

  // The objects with this tag, in no set order; empty for "Untagged".
  const std::vector<GameObject*>& WithTag(const std::string& tag) const;

  // Grows in scene order over the live components; renumbered by one walk when
  // the tree changed since the last question.
  std::uint32_t SceneOrder(const Component& component);
  // An object moved (a new parent, sibling place or scene): the order is stale.
  void TreeChanged() { ++treeVersion_; }

  // Kept up to date by the engine's life-cycle steps.
  void Added(Component& component);
  void Removed(Component& component);
  void TagChanged(GameObject& object, const std::string& before);
  void Removed(GameObject& object);

 private:
  using Matches = bool (*)(const Component&);
  struct TypeList {
    Matches matches = nullptr;
    std::vector<Component*> members;
  };
  // What one concrete component type is, against the asked-for types so far.
  struct ConcreteType {
    std::size_t checked = 0;           // asked-for types compared with it
    std::vector<std::size_t> lists;    // the slots it belongs to
  };

  void Fill(std::size_t slot, Matches matches);
  ConcreteType& Classify(Component& component);

  Walk walkAll_;
  std::vector<TypeList> lists_;
  std::unordered_map<std::type_index, ConcreteType> concrete_;
  std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
  std::unordered_map<const Component*, std::uint32_t> sceneOrder_;
  std::uint64_t treeVersion_ = 1;
  std::uint64_t orderVersion_ = 0;
};

}  // namespace eng
