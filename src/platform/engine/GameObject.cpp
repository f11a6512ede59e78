/*
 * Keeps the object tree and each object's activation in step with the index and the lifecycle.
 * Moves take the object out of its owner's list, tell the index, and put it in another place.
 * SetParent and SetActive then pass the activation down through UpdateActiveInHierarchy, unless an
 * open construction batch is to do it later.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/detail/ComponentLifecycle.h"
#include "platform/engine/Log.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  // The index needs the old tag as well as the new one, so it is saved before being overwritten.
  std::string before = std::move(tag_);
  tag_ = std::move(tag);
  if (!destroyed_) engine_.index().TagChanged(*this, before);
}

GameObject* GameObject::GetChild(std::size_t index) const {
  if (index >= children_.size()) {
    Log::Error("GetChild: index " + std::to_string(index) + " out of range on " + name_);
    return nullptr;
  }
  return children_[index].get();
}

GameObject* GameObject::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (const auto& c : children_) {
    if (c->name_ != head || c->destroyQueued_) continue;
    if (slash == std::string::npos) return c.get();
    // For "a/b", each direct child named a is tried in turn. The rest, "b", has no slash, so it
    // may lie at any depth below a.
    if (GameObject* found = c->Find(path.substr(slash + 1))) return found;
  }
  if (slash == std::string::npos) {
    // Not a direct child: search deeper, nearest first.
    for (const auto& c : children_)
      if (GameObject* found = c->Find(path)) return found;
  }
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

// Leaves parent_ and scene_ as they are; callers change them afterwards. The copy taken before
// erase keeps the object alive, and null means it was not in its owner's list.
std::shared_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return nullptr;
  std::shared_ptr<GameObject> self = *it;
  list.erase(it);
  return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

bool GameObject::SetParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent_) return true;
  if (newParent == this || (newParent && newParent->IsChildOf(this))) {
    Log::Error("SetParent: " + name_ + " cannot be placed under itself");
    return false;
  }
  // World values must be read before parent_ changes, as they depend on the old parents.
  const glm::vec3 worldPos = transform_.position();
  const glm::quat worldRot = transform_.rotation();
  const glm::vec3 worldScale = transform_.lossyScale();

  std::shared_ptr<GameObject> self = DetachFromOwner();
  if (!self) return false;
  engine_.index().TreeChanged();
  parent_ = newParent;
  transform_.Moved();
  if (newParent) {
    newParent->children_.push_back(self);
    SetSceneRecursive(newParent->scene_);
  } else {
    scene_->roots_.push_back(self);
  }
  if (keepWorld) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
    glm::vec3 local = worldScale;
    // World scale 6 under a parent scale of 2 gives local 3. A zero parent scale cannot be divided
    // by, so the world value is used.
    for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
    transform_.SetLocalScale(local);
  }
  if (engine_.lifecycle().InBatch() && !activeInHierarchy_) return true;  // the batch activates it
  UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
  return true;
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  std::shared_ptr<GameObject> self = DetachFromOwner();
  if (!self) return;
  engine_.index().TreeChanged();
  // The index counts the list without this object: in A B C D, moving A to 2 gives B C A D, and 9
  // is clamped to 3.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (destroyed_) return;
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  if (engine_.lifecycle().InBatch() && !activeInHierarchy_ && active) return;  // the batch activates it
  // Under an inactive parent only activeSelf_ changes; it takes effect when the parent becomes
  // active.
  UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !destroyed_;
  // Children depend on this value alone, so if it is unchanged the whole subtree can be skipped.
  if (now == activeInHierarchy_) return;
  // Set before the lifecycle is told, so calls made from there read the new state. Parents are
  // handled before their children.
  activeInHierarchy_ = now;
  engine_.lifecycle().ObjectActivationChanged(*this, now);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(now);
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  Component* c = component.get();
  // The owner and the list entry come first, so ComponentAdded finds the component in place.
  c->owner_ = this;
  components_.push_back(std::move(component));
  engine_.lifecycle().ComponentAdded(*c);
}

}  // namespace eng
